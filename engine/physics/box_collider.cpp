/*
 * Tests rays against a box by handing them to `IntersectBox`, and offers its centre and size to
 * templates.
 */
#include "engine/physics/box_collider.h"

#include "engine/physics/intersection.h"
#include "engine/reflect/type_builder.h"

namespace Engine {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
  type.Base<Collider>().Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

std::optional<Collider::LocalHit> BoxCollider::Intersect(Vector3 origin, Vector3 direction) const {
  // A negative size counts as its magnitude, since negative extents would put the exit before the
  // entry.
  const auto entry = IntersectBox(origin, direction, {center, glm::abs(size) * 0.5F});
  if (!entry || entry->distance < 0) return std::nullopt;
  return LocalHit{entry->distance, entry->normal};
}

}  // namespace Engine
