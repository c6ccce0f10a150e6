/*
 * Tests rays against a mesh's triangles, discarding most by boxes first. `Intersect` tries the box
 * of the whole mesh, then that of each run of 16 triangles, and only then the triangles
 * themselves. `RunBounds` measures the runs once per mesh and keeps the result.
 */
#include "engine/physics/mesh_collider.h"

#include <algorithm>

#include "engine/physics/intersection.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/mesh.h"

namespace Engine {
namespace {

/// In corners. Triangles that follow each other in a mesh mostly lie side by side.
constexpr std::size_t kRunLength = 3 * 16;

/// With room for rounding, since a ray may only just touch the mesh.
Bounds Roomy(const Bounds& bounds) {
  // Growing by the length of the extents gives even a flat mesh some thickness: (3, 4, 0) becomes
  // (3.05, 4.05, 0.05).
  return {bounds.center, bounds.extents + glm::length(bounds.extents) * 0.01F};
}

}  // namespace

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
  type.Base<Collider>().Field("mesh", &MeshCollider::mesh);
}

std::optional<Collider::LocalHit> MeshCollider::Intersect(Vector3 origin, Vector3 direction) const {
  if (!mesh || !IntersectBox(origin, direction, Roomy(mesh->GetBounds()))) return std::nullopt;

  const MeshData& data = mesh->Data();
  const std::vector<Bounds>& runs = RunBounds();
  std::optional<LocalHit> nearest;
  for (std::size_t run = 0; run < runs.size(); ++run) {
    if (!IntersectBox(origin, direction, runs[run])) continue;
    const std::size_t end = std::min((run + 1) * kRunLength, data.triangles.size());
    // Run 1 covers corners 48 to 95, which are triangles 16 to 31; the last run may be shorter.
    for (std::size_t i = run * kRunLength; i < end; i += 3) {
      const Vector3 a = data.vertices[data.triangles[i]];
      const Vector3 b = data.vertices[data.triangles[i + 1]];
      const Vector3 c = data.vertices[data.triangles[i + 2]];
      const std::optional<float> distance = IntersectTriangle(origin, direction, {a, b, c});
      if (distance && (!nearest || *distance < nearest->distance)) {
        // The cross product follows the winding that `IntersectTriangle` takes as the front. It
        // cannot be zero here, as a triangle without area gives no hit.
        nearest = {*distance, glm::normalize(glm::cross(b - a, c - a)), static_cast<int>(i / 3)};
      }
    }
  }
  return nearest;
}

const std::vector<Bounds>& MeshCollider::RunBounds() const {
  // `Intersect` has ruled out a null mesh, so an expired pointer never matches. The weak pointer
  // also keeps a new mesh at a reused address from passing for the old one.
  if (_measuredMesh.lock() == mesh) return _runBounds;
  _measuredMesh = mesh;
  _runBounds.clear();
  const MeshData& data = mesh->Data();
  std::vector<Vector3> corners;
  for (std::size_t i = 0; i < data.triangles.size(); ++i) {
    corners.push_back(data.vertices[data.triangles[i]]);
    // A run is closed when it is full or the corners end: 60 corners give runs of 48 and 12.
    if (corners.size() < kRunLength && i + 1 < data.triangles.size()) continue;
    _runBounds.push_back(Roomy(BoundsOf(corners)));
    corners.clear();
  }
  return _runBounds;
}

}  // namespace Engine
