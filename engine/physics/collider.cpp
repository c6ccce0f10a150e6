/*
 * Keeps a shared list of enabled colliders and casts rays against it. `OnEnable` and `OnDisable`
 * maintain the list, which `Physics::RaycastAll` walks. For each collider, `Collider::Raycast`
 * takes the ray into local space, lets the shape's `Intersect` answer there and brings the hit
 * back to the world.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/core/service.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

struct ActiveColliders {
  std::vector<Ref<Collider>> list;
};

}  // namespace

void Collider::OnEnable() { Service<ActiveColliders>().list.emplace_back(this); }

void Collider::OnDisable() {
  std::erase_if(Service<ActiveColliders>().list,
                [this](const Ref<Collider>& collider) { return collider.Get() == this; });
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray) {
  const Transform& transform = GetTransform();
  // The direction keeps its scaled length, so that distances along it are those of the world.
  const Vector3 direction = transform.InverseTransformVector(ray.direction);
  const Vector3 origin = transform.InverseTransformPoint(ray.origin);
  // A ray whose direction shrinks to nothing or whose local values are not finite cannot be
  // tested, so it misses.
  if (direction == Vector3(0) || !IsFinite(direction) || !IsFinite(origin)) return std::nullopt;
  const std::optional<LocalHit> hit = Intersect(origin, direction);
  if (!hit) return std::nullopt;

  // Normals need the inverse transpose to stay perpendicular under uneven scale. On an object
  // stretched to twice its width, the local normal (1, 1, 0) becomes (0.5, 1, 0) before it is
  // normalised.
  const Vector3 normal = glm::transpose(glm::mat3(transform.WorldToLocal())) * hit->normal;
  return RaycastHit{this, transform.TransformPoint(origin + direction * hit->distance),
                    Normalized(normal), hit->distance, hit->triangleIndex};
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray) {
  std::vector<RaycastHit> hits;
  for (const Ref<Collider>& collider : Service<ActiveColliders>().list) {
    if (const auto hit = collider->Raycast(ray)) hits.push_back(*hit);
  }
  // The sort is not stable, so hits at equal distances come in no particular order.
  std::ranges::sort(hits, {}, &RaycastHit::distance);
  return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray) {
  const std::vector<RaycastHit> hits = RaycastAll(ray);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace Engine
