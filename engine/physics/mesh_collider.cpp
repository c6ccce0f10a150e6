#include "engine/physics/mesh_collider.h"

#include "engine/physics/intersection.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/mesh.h"

namespace Engine {

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
  type.Base<Collider>().Field("mesh", &MeshCollider::mesh);
}

std::optional<Collider::LocalHit> MeshCollider::Intersect(Vector3 origin, Vector3 direction) const {
  if (!mesh) return std::nullopt;
  // With room for rounding, since a ray may only just touch the mesh.
  const Bounds& bounds = mesh->GetBounds();
  const Bounds roomy{bounds.center, bounds.extents + glm::length(bounds.extents) * 0.01F};
  if (!IntersectBox(origin, direction, roomy)) return std::nullopt;

  const MeshData& data = mesh->Data();
  std::optional<LocalHit> nearest;
  for (std::size_t i = 0; i < data.triangles.size(); i += 3) {
    const Vector3 a = data.vertices[data.triangles[i]];
    const Vector3 b = data.vertices[data.triangles[i + 1]];
    const Vector3 c = data.vertices[data.triangles[i + 2]];
    const std::optional<float> distance = IntersectTriangle(origin, direction, {a, b, c});
    if (distance && (!nearest || *distance < nearest->distance)) {
      nearest = {*distance, glm::normalize(glm::cross(b - a, c - a)), static_cast<int>(i / 3)};
    }
  }
  return nearest;
}

}  // namespace Engine
