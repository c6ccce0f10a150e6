/*
 * Turns directions and factors into forces and a torque on the rigid body. With `testInput` set,
 * each frame of a held pointer pushes the body along its own up axis and twists that axis towards
 * the pointer.
 */
#include "game/flow/debug/physic_controller.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/transform.h"

namespace Ovanta::GameDebug {

Vector2 PointerFromScreenCentre() {
  return Input::Instance().MousePosition() - Vector2(Screen::Instance().Size() / 2);
}

void PhysicController::Describe(TypeBuilder<PhysicController>& type) {
  type.Base<Component>()
      .Field("rigidbody", &PhysicController::rigidbody)
      .Field("moveSpeed", &PhysicController::moveSpeed)
      .Field("rotateSpeed", &PhysicController::rotateSpeed)
      .Field("maxTorque", &PhysicController::maxTorque)
      .Field("testInput", &PhysicController::testInput);
}

void PhysicController::MoveForward(float forceFactor) const {
  rigidbody->AddRelativeForce({0, moveSpeed * forceFactor});
}

void PhysicController::ForceMove(Vector2 dir, float force) const {
  // Only the direction of `dir` counts, not its length: {3, 4} with a force of 10 gives {6, 8}.
  rigidbody->AddForce(Normalized(dir) * force);
}

void PhysicController::Rotate(Vector2 dir) const {
  // Measured from `dir` to the up axis, hence the minus below. An angle of 3 at the default speed
  // asks for -3, which is held to -2.
  const float angle = SignedAngle({dir, 0}, rigidbody->GetTransform().Up(), kForward);
  rigidbody->AddTorque(glm::clamp(-angle * rotateSpeed, -maxTorque, maxTorque));
}

void PhysicController::OnUpdate() {
  if (!testInput || !Input::Instance().IsMouseHeld()) return;
  MoveForward(1);
  Rotate(PointerFromScreenCentre());
}

}  // namespace Ovanta::GameDebug
