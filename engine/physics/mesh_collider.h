/// A collider in the shape of a mesh's triangles, without its bones or blend shapes.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"

namespace Engine {

class Mesh;

class MeshCollider final : public Collider {
 public:
  static void Describe(TypeBuilder<MeshCollider>& type);

  /// In the space of its object. Without one, nothing hits it.
  std::shared_ptr<Mesh> mesh;

 private:
  std::optional<LocalHit> Intersect(Vector3 origin, Vector3 direction) const override;

  /// A box round each run of triangles, which spares a ray most of them. Made at the first ray that
  /// comes near the mesh.
  const std::vector<Bounds>& RunBounds() const;

  mutable std::vector<Bounds> _runBounds;
  mutable std::weak_ptr<Mesh> _measuredMesh;
};

}  // namespace Engine
