#include "game/body/shown_extent.h"

#include <algorithm>
#include <limits>

#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/transform.h"

namespace Ovanta::Body {

std::pair<Vector2, Vector2> ShownExtent(const std::vector<Ref<Renderer>>& renderers,
                                        Vector2 centre) {
  Vector2 low(std::numeric_limits<float>::max());
  Vector2 high(std::numeric_limits<float>::lowest());
  const auto include = [&](Vector3 point) {
    low = glm::min(low, Vector2(point) - centre);
    high = glm::max(high, Vector2(point) - centre);
  };
  for (const auto& shown : renderers) {
    if (!shown->IsActiveAndEnabled()) continue;
    if (const auto skin = shown.As<SkinnedMeshRenderer>()) {
      for (const Vector3& vertex : skin->BakeMesh().vertices) {
        include(skin->GetTransform().TransformPoint(vertex));
      }
    } else if (const auto rigid = shown.As<MeshRenderer>(); rigid && rigid->mesh) {
      for (const Vector3& vertex : rigid->mesh->Data().vertices) {
        include(rigid->GetTransform().TransformPoint(vertex));
      }
    } else if (const std::optional<Bounds> bounds = shown->WorldBounds()) {
      include(bounds->Min());
      include(bounds->Max());
    }
  }
  return {low, high};
}

std::optional<Fit> FitInto(const std::pair<Vector2, Vector2>& extent, Vector2 room, float most) {
  const auto& [low, high] = extent;
  const Vector2 size = high - low;
  if (size.x <= 0 || size.y <= 0) return std::nullopt;
  const Vector2 ratio = room / size;
  const float scale = std::min(most, std::min(ratio.x, ratio.y));
  // What it shows is centred, and not its centre, since parts may reach out on one side only.
  return Fit{scale, -(low + high) / 2.0F * scale};
}

}  // namespace Ovanta::Body
