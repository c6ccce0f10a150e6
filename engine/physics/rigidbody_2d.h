/// Moves its object in the x-y plane by forces, in the fixed steps. There is no gravity under
/// water.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

class b2Body;

namespace Engine {

/// A disc of radius 1 that collides with nothing. Forces act during the next fixed step, and are
/// ignored while it is switched off.
class Rigidbody2D final : public Component {
 public:
  static void Describe(TypeBuilder<Rigidbody2D>& type);

  void AddForce(Vector2 force);
  /// Along its own axes.
  void AddRelativeForce(Vector2 force);
  /// A positive torque turns +x towards +y.
  void AddTorque(float torque);

 private:
  class World;

  void OnEnable() override;
  void OnDisable() override;
  void ReadPose();
  void WritePose();

  float mass = 1;
  float linearDrag = 0;
  float angularDrag = 0.05F;

  b2Body* _body = nullptr;
};

}  // namespace Engine
