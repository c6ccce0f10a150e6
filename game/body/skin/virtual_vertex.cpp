/*
 * Ties a part to the skin by binding it to the bones that move one vertex. The `Create` functions
 * pick the vertex and store, for each bone with weight, the part's pose in that bone's space.
 * `CalculateTransform` later multiplies those poses by the bones' present matrices and blends the
 * results, so it needs no mesh. `Rebuild` and `ToMetadata` carry the same binding from and to its
 * stored form, where a bone is named by its path below a root.
 */
#include "game/body/skin/virtual_vertex.h"

#include "engine/render/skinned_mesh_renderer.h"
#include "game/body/skin/model_util.h"
#include "game/core/util/game_utils.h"

namespace Ovanta::Body {

VirtualVertex VirtualVertex::Create(int bindVertIndex, const SkinnedMeshRenderer& meshRenderer,
                                    const Transform& transform) {
  VirtualVertex vertex{bindVertIndex, {}, WeightsOf(meshRenderer)};
  for (const auto& [index, weight] :
       meshRenderer.SharedMesh()->Data().boneWeights.at(bindVertIndex)) {
    // A weightless bone must not be listed: `CalculateTransform` lets every listed bone turn the
    // normal, whatever its weight.
    if (weight == 0) continue;
    const Ref<Transform>& bone = meshRenderer.Bones().at(index);
    // Multiplying this by the bone's world matrix gives back the part's pose as long as the bone
    // has not moved.
    Matrix4 inBoneSpace = bone->WorldToLocal() * transform.LocalToWorld();
    // The product's own translation is the difference of two large numbers far from the origin.
    inBoneSpace[3] = {bone->InverseTransformPoint(transform.Position()), 1};
    vertex.boneInfos.push_back({bone, weight, inBoneSpace});
  }
  return vertex;
}

VirtualVertex VirtualVertex::Create(const SkinnedMeshRenderer& meshRenderer,
                                    const Transform& transform) {
  const Vector3 point = meshRenderer.GetTransform().InverseTransformPoint(transform.Position());
  // The search runs on the baked mesh, in the renderer's local space, but the index is then used
  // on the shared mesh. Both must therefore number their vertices alike.
  return Create(ModelUtil::FindNearestVertex(meshRenderer.BakeMesh(), point), meshRenderer,
                transform);
}

VirtualVertex VirtualVertex::CreateByRayHit(const RaycastHit& hit,
                                            const SkinnedMeshRenderer& meshRenderer,
                                            const Transform& transform) {
  const MeshData& mesh = meshRenderer.SharedMesh()->Data();
  return Create(ModelUtil::TriangleToFirstVertex(mesh, hit.triangleIndex), meshRenderer, transform);
}

TransformInfo VirtualVertex::CalculateTransform() const {
  TransformInfo pose;
  for (const BoneInfo& info : boneInfos) {
    const Matrix4 world = info.bone->LocalToWorld() * info.boneSpaceTransform;
    const glm::mat3 axes(world);
    // The fourth column is the translation. With weights 0.75 and 0.25 and x at 2 and 4, the sum
    // is 1.5 + 1 = 2.5.
    pose.position += Vector3(world[3]) * info.boneWeight;
    // The length of an axis column is the scale along that axis.
    pose.scale +=
        Vector3(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])) * info.boneWeight;
    const Vector3 up = Normalized(axes[1]);
    // The first bone sets the direction, since there is nothing yet to blend it with.
    pose.normal = &info == &boneInfos.front() ? up : Slerp(pose.normal, up, 0.5F);
  }
  return pose;
}

std::vector<float> WeightsOf(const SkinnedMeshRenderer& meshRenderer) {
  std::vector<float> weights(meshRenderer.BlendShapeCount());
  for (int i = 0; i < std::ssize(weights); ++i) weights[i] = meshRenderer.GetBlendShapeWeight(i);
  return weights;
}

BoneInfo Rebuild(const Metadata::BoneInfoMetadata& metadata, const Transform& boneRoot) {
  return {boneRoot.Find(metadata.boneRefPath), metadata.boneWeight, metadata.boneSpaceTransform};
}

VirtualVertex Rebuild(const Metadata::VirtualVertexMetadata& metadata, const Transform& boneRoot) {
  VirtualVertex vertex{metadata.vertexIndexRef, {}, metadata.blendShapeOffsets};
  for (const auto& bone : metadata.boneInfoMetas) {
    vertex.boneInfos.push_back(Rebuild(bone, boneRoot));
  }
  return vertex;
}

Metadata::VirtualVertexMetadata ToMetadata(const VirtualVertex& vertex, const Transform& boneRoot) {
  Metadata::VirtualVertexMetadata metadata{vertex.vertexIndexRef, {}, vertex.blendShapeOffsets};
  for (const BoneInfo& info : vertex.boneInfos) {
    // The path must be taken from the same root that `Rebuild` will search.
    metadata.boneInfoMetas.push_back(
        {Util::GameUtils::GetRelativePathTransform(boneRoot, *info.bone), info.boneWeight,
         info.boneSpaceTransform});
  }
  return metadata;
}

}  // namespace Ovanta::Body
