/// Actions that turn their target. Angles are Euler degrees.
#pragma once

#include "game/actions/action.h"

namespace VxActions {

class VxRotateBy final : public VxFiniteTimeAction {
 public:
  VxRotateBy(float seconds, float x, float y, float z)
      : VxFiniteTimeAction(seconds), Angle(x, y, z) {}
  /// About all three axes.
  VxRotateBy(float seconds, float angle) : VxRotateBy(seconds, angle, angle, angle) {}

  TimedPtr Reverse() const override;

  const Vector3 Angle;

 private:
  Writer Begin(SceneObject& target) const override;
};

class VxRotateTo final : public VxFiniteTimeAction {
 public:
  VxRotateTo(float seconds, Quaternion to) : VxFiniteTimeAction(seconds), TargetQuaternion(to) {}
  VxRotateTo(float seconds, Vector3 toAngle) : VxRotateTo(seconds, FromEuler(toAngle)) {}
  VxRotateTo(float seconds, float x, float y, float z) : VxRotateTo(seconds, Vector3(x, y, z)) {}

  const Quaternion TargetQuaternion;

 private:
  Writer Begin(SceneObject& target) const override;
};

/// Interpolates the angles themselves, by frame time: an ease or a speed has no effect on it.
class VxRotateToTest final : public VxFiniteTimeAction {
 public:
  VxRotateToTest(float seconds, Vector3 toAngle)
      : VxFiniteTimeAction(seconds), TargetAngle(toAngle) {}

  const Vector3 TargetAngle;

 private:
  Writer Begin(SceneObject& target) const override;
};

}  // namespace VxActions
