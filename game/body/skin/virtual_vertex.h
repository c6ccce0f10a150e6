/// A point of the skin, which carries a part along when the bones move.
#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "game/body/metadata/body_metadata.h"
#include "game/body/skin/transform_info.h"

namespace Engine {
class SkinnedMeshRenderer;
}

namespace Ovanta::Body {

struct BoneInfo {
  Ref<Transform> bone;
  float boneWeight = 0;
  Matrix4 boneSpaceTransform;  ///< The part's pose in the bone's space when it was bound.
};

struct VirtualVertex {
  /// Binds the part's present pose, `transform`, to the bones of one vertex.
  static VirtualVertex Create(int bindVertIndex, const SkinnedMeshRenderer& meshRenderer,
                              const Transform& transform);
  /// To the vertex nearest to it on the skin as that is shaped now.
  static VirtualVertex Create(const SkinnedMeshRenderer& meshRenderer, const Transform& transform);
  /// To the first vertex of the triangle that was hit.
  static VirtualVertex CreateByRayHit(const RaycastHit& hit,
                                      const SkinnedMeshRenderer& meshRenderer,
                                      const Transform& transform);

  /// Whether nothing is bound.
  bool IsDefault() const {
    return vertexIndexRef == 0 && boneInfos.empty() && blendShapeOffsets.empty();
  }
  /// Where the bones have taken the part. The scale is that in the world.
  TransformInfo CalculateTransform() const;

  int vertexIndexRef = 0;
  std::vector<BoneInfo> boneInfos;
  std::vector<float> blendShapeOffsets;  ///< The body's weights when the part was bound.
};

std::vector<float> WeightsOf(const SkinnedMeshRenderer& meshRenderer);

/// From the stored form. A path that leads to no bone gives a binding without one.
BoneInfo Rebuild(const Metadata::BoneInfoMetadata& metadata, const Transform& boneRoot);
VirtualVertex Rebuild(const Metadata::VirtualVertexMetadata& metadata, const Transform& boneRoot);
Metadata::VirtualVertexMetadata ToMetadata(const VirtualVertex& vertex, const Transform& boneRoot);

}  // namespace Ovanta::Body
