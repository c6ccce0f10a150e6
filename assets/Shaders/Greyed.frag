// A picture of something that cannot be had yet: without its colours, and sunk into the dark.

uniform sampler2D _MainTex;

const vec4 kShade = vec4(0.45, 0.58, 0.68, 0.5);

void main() {
  vec4 picture = texture(_MainTex, vUv);
  float grey = dot(picture.rgb, vec3(0.3, 0.59, 0.11));
  fragColor = vec4(vec3(grey), picture.a) * Premultiply(vColor * kShade);
}
