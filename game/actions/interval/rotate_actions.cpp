/*
 * Turns a target from the rotation it has at the start. `VxRotateBy` and `VxRotateToTest` work on
 * Euler angles, `VxRotateTo` on quaternions.
 */
#include "game/actions/interval/rotate_actions.h"

#include "engine/core/time.h"

namespace VxActions {

TimedPtr VxRotateBy::Reverse() const {
  return std::make_shared<VxRotateBy>(Duration(), -Angle.x, -Angle.y, -Angle.z);
}

Writer VxRotateBy::Begin(SceneObject& target) const {
  return [this, start = target.GetTransform().LocalEulerAngles()](SceneObject& object, float t) {
    object.GetTransform().SetLocalEulerAngles(start + Angle * t);
  };
}

Writer VxRotateTo::Begin(SceneObject& target) const {
  const Quaternion from = target.GetTransform().LocalRotation();
  // A quaternion and its negative are the same rotation; flipping the sign on a negative dot
  // product takes the shorter way round.
  const Quaternion to = glm::dot(from, TargetQuaternion) < 0 ? -TargetQuaternion : TargetQuaternion;
  return [from, to](SceneObject& object, float t) {
    // A straight blend of two unit quaternions is generally shorter than unit length, hence the
    // normalizing.
    object.GetTransform().SetLocalRotation(glm::normalize(Lerp(from, to, t)));
  };
}

Writer VxRotateToTest::Begin(SceneObject& target) const {
  const Vector3 from = target.GetTransform().LocalEulerAngles();
  return [this, from, curTime = 0.0F](SceneObject& object, float) mutable {
    // Written before the clock advances, so the first update writes `from`.
    object.GetTransform().SetLocalEulerAngles(Lerp(from, TargetAngle, curTime / Duration()));
    curTime += Time::DeltaTime();
  };
}

}  // namespace VxActions
