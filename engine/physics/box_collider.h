/// A collider in the shape of a box along its object's axes.
#pragma once

#include "engine/physics/collider.h"

namespace Engine {

class BoxCollider final : public Collider {
 public:
  static void Describe(TypeBuilder<BoxCollider>& type);

  Vector3 Center() const { return center; }
  Vector3 Size() const { return size; }
  void SetSize(Vector3 value) { size = value; }

 private:
  std::optional<LocalHit> Intersect(Vector3 origin, Vector3 direction) const override;

  Vector3 center;
  Vector3 size{1};
};

}  // namespace Engine
