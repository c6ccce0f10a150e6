// Precedes every fragment shader.

precision highp float;

uniform float uTime;     // Seconds.
uniform vec2 uViewport;  // Pixels.

in vec2 vUv;
in vec4 vColor;     // With straight opacity.
in vec3 vNormal;    // In the world, where -z faces the camera.
in vec3 vPosition;  // In the mesh's space, before skinning.

// Multiplied by its opacity, like everything read from a texture.
out vec4 fragColor;

vec4 Premultiply(vec4 color) { return vec4(color.rgb * color.a, color.a); }

// A smooth wave from 1 at whole numbers to 0 halfway between, shaped much like a cosine but far
// cheaper where there is no GPU.
vec2 Wave(vec2 x) {
  vec2 t = abs(fract(x) * 2.0 - 1.0);
  return t * t * (3.0 - 2.0 * t);
}

vec3 Wave(vec3 x) {
  vec3 t = abs(fract(x) * 2.0 - 1.0);
  return t * t * (3.0 - 2.0 * t);
}
