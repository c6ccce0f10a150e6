/// Steers a rigid body by forces, for trying out how that feels.
#pragma once

#include "engine/physics/rigidbody_2d.h"
#include "game/prelude.h"

namespace Ovanta::GameDebug {

/// From the middle of the screen, in whole pixels, to the pointer.
Vector2 PointerFromScreenCentre();

class PhysicController final : public Component {
 public:
  static void Describe(TypeBuilder<PhysicController>& type);

  void MoveForward(float forceFactor) const;
  void ForceMove(Vector2 dir, float force) const;
  /// Turns it towards `dir`.
  void Rotate(Vector2 dir) const;

 private:
  void OnUpdate() override;

  Ref<Rigidbody2D> rigidbody;
  float moveSpeed = 1;
  float rotateSpeed = 1;
  float maxTorque = 2;
  /// Whether the pressed pointer steers it.
  bool testInput = false;
};

}  // namespace Ovanta::GameDebug
