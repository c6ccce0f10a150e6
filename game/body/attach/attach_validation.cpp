/*
 * Returns the first reason why a stored part cannot be built on a body, as text for the log. It
 * goes through the kind, the vertex, the shape weights, the bones and the numbers, and changes
 * nothing. The body asks it before it creates a part.
 */
#include "game/body/attach/attach_validation.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/resources.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/body/body_controller.h"
#include "game/core/names.h"

namespace Ovanta::Body {
namespace {

bool HasOnlyFiniteNumbers(const Metadata::AttachMetadata& metadata) {
  const Metadata::VirtualVertexMetadata& vertex = metadata.virtualVertexMeta;
  bool finite = std::isfinite(metadata.bodyAngle) && IsFinite(metadata.scale);
  for (const float weight : vertex.blendShapeOffsets) finite = finite && std::isfinite(weight);
  for (const Metadata::BoneInfoMetadata& bone : vertex.boneInfoMetas) {
    finite = finite && std::isfinite(bone.boneWeight);
    for (int i = 0; i < 4; ++i) finite = finite && IsFinite(bone.boneSpaceTransform[i]);
  }
  return finite;
}

}  // namespace

std::optional<std::string_view> FindFault(const Metadata::AttachMetadata& metadata,
                                          const BodyController& body) {
  // This only asks the index of the built-in assets, whatever the name looks like.
  if (!Resources::FindFile(Prefix::AttachTemplate(metadata.attachType), ".json")) {
    return "its kind is unknown";
  }
  const auto& [vertex, bones, weights] = metadata.virtualVertexMeta;
  const MeshData& mesh = body.meshRenderer->SharedMesh()->Data();
  // The size is taken as a signed number, so that a negative index is not turned into a huge one.
  // With 500 vertices, 0 to 499 pass.
  if (vertex < 0 || vertex >= std::ssize(mesh.vertices)) return "the body has no such vertex";
  // Fewer weights are accepted: when the counts differ, the body takes every base weight as 0.
  if (weights.size() > mesh.blendShapes.size()) return "it has more weights than there are shapes";
  const auto isMissing = [&](const auto& bone) { return !body.boneRoot->Find(bone.boneRefPath); };
  // An empty list needs its own test, because any_of finds nothing missing in it, and the part
  // would have no bone to follow.
  if (bones.empty() || std::ranges::any_of(bones, isMissing)) return "a bone is missing";
  if (!HasOnlyFiniteNumbers(metadata)) return "a number is not finite";
  return std::nullopt;
}

}  // namespace Ovanta::Body
