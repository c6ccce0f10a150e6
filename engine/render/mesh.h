/// Triangles, with what skinning and blend shapes need.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/color.h"
#include "engine/math/rotation.h"
#include "engine/math/shapes.h"

namespace Engine {

namespace Gl {
class MeshBuffers;
}

struct BoneWeight {
  int boneIndex = 0;
  float weight = 0;
};

/// The bones that move one vertex. The weights add up to 1; unused entries weigh nothing.
using BoneWeights = std::array<BoneWeight, 4>;

/// What is added to each vertex at the full weight, which is 100.
struct BlendShape {
  std::string name;
  std::vector<Vector3> deltaVertices;
  std::vector<Vector3> deltaNormals;  ///< May be empty.
};

/// Each list of per-vertex values is empty, or as long as `vertices`.
struct MeshData {
  static constexpr int kMaxBones = 32;

  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  std::vector<Color> colors;
  /// Three vertex indexes a, b, c for each. It faces along (b - a) x (c - a), which is to say that
  /// it runs clockwise when seen from the front.
  std::vector<int> triangles;

  std::vector<BoneWeights> boneWeights;
  /// For each bone, from the mesh's space to that of the bone at rest. When empty, the bones are at
  /// rest as their template places them.
  std::vector<Matrix4> bindPoses;
  std::vector<BlendShape> blendShapes;
};

/// Never changes once it is made. A class that generates its shape from described fields derives
/// from it and overrides `Generate`; templates then name it like any other asset.
class Mesh : public Asset {
 public:
  static void Describe(TypeBuilder<Mesh>& type);

  Mesh();
  /// Throws `std::invalid_argument` when the lists do not fit each other.
  explicit Mesh(MeshData data);
  ~Mesh() override;

  const MeshData& Data() const;
  /// Of the vertices as they stand, without blend shapes.
  const Bounds& GetBounds() const;

  /// For the renderers.
  Gl::MeshBuffers& Buffers() const;

 protected:
  /// Called once, when the shape is first needed.
  virtual MeshData Generate() const { return {}; }

 private:
  void Adopt(MeshData data) const;

  mutable std::optional<MeshData> _data;
  mutable Bounds _bounds;
  mutable std::unique_ptr<Gl::MeshBuffers> _buffers;
};

/// The smallest box around the points; empty at the origin when there are none.
Bounds BoundsOf(std::span<const Vector3> points);
/// The smallest box around a transformed box.
Bounds TransformBounds(const Matrix4& matrix, const Bounds& bounds);

}  // namespace Engine
