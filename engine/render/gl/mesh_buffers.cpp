/*
 * Packs a mesh's separate lists into one interleaved vertex buffer and an index buffer, and
 * records both in a vertex array. `Draw` does this when the layout is new to the current context,
 * and otherwise only binds the layout. `Fill` and `SetAttribute` work on GL's current bindings, so
 * the order of calls matters.
 */
#include "engine/render/gl/mesh_buffers.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/program.h"
#include "engine/render/mesh.h"

namespace Engine::Gl {
namespace {

struct MeshVertex {
  Vector3 position;
  Vector2 uv;
  Color color;
  // A mesh without normals gets ones that face a camera looking along the forward axis.
  Vector3 normal = -kForward;
  Vector4 boneIndexes;
  Vector4 boneWeights;
};

MeshVertex VertexAt(const MeshData& data, std::size_t index) {
  // A list that is empty leaves the defaults above. Any other must be as long as `vertices`, since
  // the index is not checked.
  MeshVertex vertex{data.vertices[index]};
  if (!data.uvs.empty()) vertex.uv = data.uvs[index];
  if (!data.colors.empty()) vertex.color = data.colors[index];
  if (!data.normals.empty()) vertex.normal = data.normals[index];
  for (int i = 0; i < 4 && !data.boneWeights.empty(); ++i) {
    // Bone indexes are stored as floats because `SetAttribute` describes nothing but floats.
    vertex.boneIndexes[i] = static_cast<float>(data.boneWeights[index][i].boneIndex);
    vertex.boneWeights[i] = data.boneWeights[index][i].weight;
  }
  return vertex;
}

}  // namespace

void MeshBuffers::Draw(const MeshData& data) {
  const bool isNew = _layout.Create();
  glBindVertexArray(_layout.Id());
  // The upload must follow the bind, as the index buffer and the attributes are recorded in
  // whichever vertex array is bound.
  if (isNew) Upload(data);
  // With an index buffer bound, the last argument is an offset into it, so null means from the
  // start.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(data.triangles.size()), GL_UNSIGNED_INT,
                 nullptr);
}

void MeshBuffers::Upload(const MeshData& data) {
  std::vector<MeshVertex> vertices;
  vertices.reserve(data.vertices.size());
  for (std::size_t i = 0; i < data.vertices.size(); ++i) vertices.push_back(VertexAt(data, i));

  Fill(_vertices, GL_ARRAY_BUFFER, std::as_bytes(std::span(vertices)), GL_STATIC_DRAW);
  Fill(_indexes, GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(data.triangles)), GL_STATIC_DRAW);
  constexpr std::size_t kStride = sizeof(MeshVertex);
  // Attributes refer to the buffer bound to GL_ARRAY_BUFFER at this moment. Filling the indexes
  // used another target, so that is still the vertices.
  SetAttribute(kPosition, 3, kStride, offsetof(MeshVertex, position));
  SetAttribute(kUv, 2, kStride, offsetof(MeshVertex, uv));
  SetAttribute(kColor, 4, kStride, offsetof(MeshVertex, color));
  SetAttribute(kNormal, 3, kStride, offsetof(MeshVertex, normal));
  SetAttribute(kBoneIndexes, 4, kStride, offsetof(MeshVertex, boneIndexes));
  SetAttribute(kBoneWeights, 4, kStride, offsetof(MeshVertex, boneWeights));
}

void Fill(Object& buffer, unsigned target, std::span<const std::byte> content, unsigned usage) {
  buffer.Create();
  glBindBuffer(target, buffer.Id());
  glBufferData(target, std::ssize(content), content.data(), usage);
}

void SetAttribute(unsigned attribute, int size, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, size, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace Engine::Gl
