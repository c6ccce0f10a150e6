/// Shapes that rays can hit, and the casting of rays against all of them.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/scene/component.h"

namespace Engine {

class Collider;

struct RaycastHit {
  Ref<Collider> collider;
  Vector3 point;
  Vector3 normal;
  float distance = 0;
  int triangleIndex = -1;  ///< Of a mesh collider.
};

/// Only its outside can be hit: a ray that starts within passes out freely.
class Collider : public Component {
 public:
  static void Describe(TypeBuilder<Collider>& type) { type.Base<Component>(); }

  std::optional<RaycastHit> Raycast(const Ray& ray);

 protected:
  struct LocalHit {
    float distance = 0;  ///< In lengths of the direction.
    Vector3 normal;
    int triangleIndex = -1;
  };

  /// In the collider's own space, which keeps it exact however far the object is from the origin.
  virtual std::optional<LocalHit> Intersect(Vector3 origin, Vector3 direction) const = 0;

 private:
  void OnEnable() final;
  void OnDisable() final;
};

/// These see the enabled colliders of active objects, where they are at the moment of the call.
namespace Physics {

/// One hit for each collider on the ray, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray);
/// The nearest hit.
std::optional<RaycastHit> Raycast(const Ray& ray);

}  // namespace Physics
}  // namespace Engine
