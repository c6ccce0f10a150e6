/// A collider in the shape of a mesh's triangles, without its bones or blend shapes.
#pragma once

#include <memory>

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
};

}  // namespace Engine
