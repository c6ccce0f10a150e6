// Precedes every vertex shader.

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;

uniform mat4 uViewProjection;
uniform float uTime;     // Seconds.
uniform vec2 uViewport;  // Pixels.

out vec2 vUv;
out vec4 vColor;
out vec3 vNormal;
out vec3 vPosition;

#if SKINNED
layout(location = 4) in vec4 aBoneIndexes;
layout(location = 5) in vec4 aBoneWeights;
uniform mat4 uBones[MAX_BONES];

mat4 ToWorld() {
  ivec4 bone = ivec4(aBoneIndexes);
  return uBones[bone.x] * aBoneWeights.x + uBones[bone.y] * aBoneWeights.y +
         uBones[bone.z] * aBoneWeights.z + uBones[bone.w] * aBoneWeights.w;
}
#else
// The identity for sprites, particles and the UI, whose vertices are already in the world.
uniform mat4 uModel;

mat4 ToWorld() { return uModel; }
#endif

// Sets every output for a vertex at `position` in the mesh's space.
void Emit(vec3 position) {
  mat4 toWorld = ToWorld();
  vUv = aUv;
  vColor = aColor;
  vNormal = normalize(mat3(toWorld) * aNormal);
  vPosition = position;
  gl_Position = uViewProjection * vec4((toWorld * vec4(position, 1.0)).xyz, 1.0);
}
