/*
 * Works out where an eye should look and turns its bone there. `SetAimTarget` only stores a
 * direction; the bone moves when `SetBoneDir` is called.
 */
#include "game/body/animation/eye_sight_controller.h"

#include "engine/input/input.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/body/body_controller.h"

namespace Ovanta::Body {

void EyeSightController::Describe(TypeBuilder<EyeSightController>& type) {
  type.Base<Component>()
      .Field("bone", &EyeSightController::bone)
      .Field("maxAimDelta", &EyeSightController::maxAimDelta)
      .Field("maxAngle", &EyeSightController::maxAngle)
      .Field("transitSpeed", &EyeSightController::transitSpeed);
}

std::pair<Vector3, float> EyeSightController::GetDirByMousePosition() const {
  const auto toPointer = [](Vector3 world) {
    return Vector3(Input::Instance().MousePosition(), 0) -
           Camera::Main()->WorldToScreenPoint(world);
  };
  const auto body = GetSceneObject().GetComponentInParent<BodyController>();
  return {toPointer(bone->Position()), glm::length(toPointer(body->Position()))};
}

void EyeSightController::SetAimTarget(Vector3 dir) {
  _viewTarget = bone->Up() + dir;
  // From `maxAngle` on, the sum is dropped for a direction part of the way from `-kForward` to
  // `dir`. With the default share of 0.3, a `dir` at 90 degrees gives 27.
  if (Angle(_viewTarget, -kForward) >= maxAngle) _viewTarget = Slerp(-kForward, dir, maxAimDelta);
}

void EyeSightController::SetBoneDir(Vector3 dir, float value) const {
  // The rotation is built afresh from `kUp`, so any roll the bone had about its up axis is not
  // kept.
  bone->SetRotation(FromToRotation(kUp, Slerp(bone->Up(), dir, value)));
}

}  // namespace Ovanta::Body
