/*
 * Walks the vertices that a set of renderers draws, as now posed, and measures how far they reach.
 * The walk hands each world point to a callback; one overload filters out what is blown off, and
 * ShownExtent gathers the points into a low and a high corner. FitInto turns such a pair into a
 * scale and a shift that keep the creature within a room.
 */
#include "game/body/shown_extent.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Ovanta::Body {
namespace {

bool Draws(const Renderer& renderer) {
  if (!renderer.Enabled()) return false;
  for (const Transform* at = &renderer.GetTransform(); at != nullptr; at = at->Parent()) {
    if (!at->GetSceneObject().ActiveSelf()) return false;
  }
  return true;
}

// One bone with any weight is enough. The bone is looked up before its weight is checked, so the
// index in an unused slot must be in range too.
bool IsBlownOff(const SkinnedMeshRenderer& skin, const MeshData& mesh, std::size_t vertex) {
  if (mesh.boneWeights.empty()) return false;
  return std::ranges::any_of(mesh.boneWeights[vertex], [&](const BoneWeight& bound) {
    const auto& bone = skin.Bones().at(static_cast<std::size_t>(bound.boneIndex));
    return bound.weight > 0 && bone->GetSceneObject().Name().starts_with("Bubble");
  });
}

}  // namespace

void ForEachShownVertex(std::span<const Ref<Renderer>> renderers,
                        const std::function<void(Vector3, bool)>& take) {
  for (const auto& shown : renderers) {
    if (!Draws(*shown)) continue;
    if (const auto skin = shown.As<SkinnedMeshRenderer>()) {
      // A skin without a mesh is passed over and does not fall back to its box.
      if (!skin->SharedMesh()) continue;
      const MeshData& mesh = skin->SharedMesh()->Data();
      const Matrix4& toWorld = skin->GetTransform().LocalToWorld();
      // Baked vertices are in the renderer's own space and in the shared mesh's order, so the same
      // index finds their bone weights.
      const std::vector<Vector3> baked = skin->BakeMesh().vertices;
      for (std::size_t i = 0; i < baked.size(); ++i) {
        take(MultiplyPoint(toWorld, baked[i]), IsBlownOff(*skin, mesh, i));
      }
    } else if (const auto rigid = shown.As<MeshRenderer>(); rigid && rigid->mesh) {
      const Matrix4& toWorld = rigid->GetTransform().LocalToWorld();
      for (const Vector3& vertex : rigid->mesh->Data().vertices) {
        take(MultiplyPoint(toWorld, vertex), false);
      }
    } else if (const std::optional<Bounds> bounds = shown->WorldBounds()) {
      // Two opposite corners settle the extent of a box that lies along the world's axes.
      take(bounds->Min(), false);
      take(bounds->Max(), false);
    }
  }
}

void ForEachShownVertex(std::span<const Ref<Renderer>> renderers, BlownOff blownOff,
                        const std::function<void(Vector3)>& take) {
  ForEachShownVertex(renderers, [&](Vector3 point, bool isBlownOff) {
    if (blownOff == BlownOff::Counted || !isBlownOff) take(point);
  });
}

std::pair<Vector2, Vector2> ShownExtent(std::span<const Ref<Renderer>> renderers, Vector2 centre) {
  ExtentFrom extent(centre);
  // Bubbles count here, so a creature fitted by this extent has room for them as well.
  ForEachShownVertex(renderers, BlownOff::Counted, [&](Vector3 point) { extent.Include(point); });
  return extent.LowAndHigh();
}

std::optional<Fit> FitInto(const std::pair<Vector2, Vector2>& extent, Vector2 room, float most) {
  const auto& [low, high] = extent;
  const Vector2 size = high - low;
  // Catches the low above high of an empty extent, and also one that is flat, which would divide
  // by zero.
  if (size.x <= 0 || size.y <= 0) return std::nullopt;
  const Vector2 ratio = room / size;
  // The tighter side decides. From (-1, -2) to (3, 2) in a room of 8 by 4 the ratios are 2 and 1,
  // so with `most` at 3 the scale is 1 and the shift is (-1, 0).
  const float scale = std::min(most, std::min(ratio.x, ratio.y));
  // What it shows is centred, and not its centre, since parts may reach out on one side only.
  return Fit{scale, -(low + high) / 2.0F * scale};
}

}  // namespace Ovanta::Body
