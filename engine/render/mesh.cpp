/*
 * Holds checked geometry with its bounds, given at once or generated at the first request. Both
 * ways go through `Adopt`, which validates, measures and then stores.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"
#include "engine/render/gl/mesh_buffers.h"

namespace Engine {
namespace {

void Validate(const MeshData& data) {
  const auto require = [](bool holds, const char* fault) {
    if (!holds) throw std::invalid_argument(std::string("A mesh has ") + fault);
  };
  const auto fits = [&](const auto&... lists) {
    // An empty list means that the attribute is absent, and passes.
    return ((lists.empty() || lists.size() == data.vertices.size()) && ...);
  };
  require(fits(data.normals, data.uvs, data.colors, data.boneWeights), "lists of unequal length");
  for (const BlendShape& shape : data.blendShapes) {
    require(fits(shape.deltaVertices, shape.deltaNormals), "a blend shape of the wrong length");
  }
  require(data.triangles.size() % 3 == 0, "an incomplete triangle");
  for (const int index : data.triangles) {
    require(index >= 0 && index < std::ssize(data.vertices), "a corner that is no vertex");
  }
  for (const BoneWeights& weights : data.boneWeights) {
    for (const BoneWeight& entry : weights) {
      require(entry.boneIndex >= 0 && entry.boneIndex < MeshData::kMaxBones, "too many bones");
    }
  }
}

}  // namespace

void Mesh::Describe(TypeBuilder<Mesh>& type) { type.Base<Asset>(); }

Mesh::Mesh() = default;

Mesh::Mesh(MeshData data) { Adopt(std::move(data)); }

Mesh::~Mesh() = default;

// The first call writes mutable members, so two threads must not make it at once. The constructor
// cannot do this work, as `Generate` would not reach the derived class from there.
const MeshData& Mesh::Data() const {
  if (!_data) Adopt(Generate());
  return *_data;
}

const Bounds& Mesh::GetBounds() const {
  // Called for its effect: the bounds are set along with the data.
  Data();
  return _bounds;
}

Gl::MeshBuffers& Mesh::Buffers() const {
  if (!_buffers) _buffers = std::make_unique<Gl::MeshBuffers>();
  return *_buffers;
}

void Mesh::Adopt(MeshData data) const {
  Validate(data);
  // Has to precede the move, which takes the vertices away.
  _bounds = BoundsOf(data.vertices);
  _data = std::move(data);
}

Bounds BoundsOf(std::span<const Vector3> points) {
  if (points.empty()) return {};
  Vector3 min = points.front();
  Vector3 max = min;
  for (const Vector3& point : points) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return Bounds::FromCorners(min, max);
}

Bounds TransformBounds(const Matrix4& matrix, const Bounds& bounds) {
  Vector3 extents;
  for (int axis = 0; axis < 3; ++axis) {
    // Each column's absolute values add the farthest that axis can reach: a square with extents 1
    // and 1, turned by 45 degrees, gets 0.71 + 0.71 = 1.41 along x.
    extents += glm::abs(Vector3(matrix[axis])) * bounds.extents[axis];
  }
  return {MultiplyPoint(matrix, bounds.center), extents};
}

}  // namespace Engine
