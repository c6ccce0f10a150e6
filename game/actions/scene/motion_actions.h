/// A shake, and motion in a circle.
#pragma once

#include "game/actions/action.h"

namespace VxActions {

/// Swings about its parent's origin, and returns to where it was when it stops.
class VxShake final : public VxFiniteTimeAction {
 public:
  VxShake(float seconds, Vector3 dir, int bounceCnt, float power)
      : VxFiniteTimeAction(seconds), Dir(dir), BounceCnt(bounceCnt), Power(power) {}

  StatePtr StartAction(const Target& target) const override;

  const Vector3 Dir;
  const int BounceCnt;
  const float Power;

 private:
  Writer Begin(SceneObject& target) const override;
};

/// Sweeps `AngleDuration` degrees in the xy plane, facing outwards. It goes by frame time, so an
/// ease or a speed has no effect on it.
class VxRotateRoundTo : public VxFiniteTimeAction {
 public:
  VxRotateRoundTo(float seconds, float radius, Vector3 center, float startAngle,
                  float angleDuration)
      : VxFiniteTimeAction(seconds),
        Radius(radius),
        Center(center),
        StartAngle(startAngle),
        AngleDuration(angleDuration) {}

  const float Radius;
  const Vector3 Center;
  const float StartAngle;
  const float AngleDuration;

 protected:
  /// Puts `transform` on the circle, and returns the rotation that faces outwards there.
  Quaternion Place(Transform& transform, float curTime, float radius) const;

 private:
  Writer Begin(SceneObject& target) const override;
};

/// The same while it spirals from `RadiusOri` to `Radius`, and a little back; it turns only slowly.
class VxRotateMoveRoundTo final : public VxRotateRoundTo {
 public:
  VxRotateMoveRoundTo(float seconds, float radius, float radiusOri, Vector3 center,
                      float startAngle, float angleDuration)
      : VxRotateRoundTo(seconds, radius, center, startAngle, angleDuration), RadiusOri(radiusOri) {}

  const float RadiusOri;

 private:
  Writer Begin(SceneObject& target) const override;
};

}  // namespace VxActions
