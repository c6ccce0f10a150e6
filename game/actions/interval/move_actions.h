/// Actions that move their target. All but `VxMoveTo` add to whatever else moves it meanwhile.
#pragma once

#include "game/actions/action.h"

namespace VxActions {

class VxMoveBy : public VxFiniteTimeAction {
 public:
  VxMoveBy(float seconds, Vector3 position)
      : VxFiniteTimeAction(seconds), PositionDelta(position) {}

  TimedPtr Reverse() const override;

  const Vector3 PositionDelta;

 private:
  Writer Begin(SceneObject& target) const override;
};

// Uses the base's `PositionDelta` to hold the end position rather than a distance; read it through
// `PositionEnd`.
class VxMoveTo final : public VxMoveBy {
 public:
  VxMoveTo(float seconds, Vector3 position, bool isWorld = false)
      : VxMoveBy(seconds, position), isWorld(isWorld) {}

  Vector3 PositionEnd() const { return PositionDelta; }

  // Start and end are both taken in the space this picks, world or local.
  const bool isWorld;

 private:
  Writer Begin(SceneObject& target) const override;
};

class VxJumpBy : public VxFiniteTimeAction {
 public:
  VxJumpBy(float seconds, Vector3 position, float height, unsigned jumps)
      : VxFiniteTimeAction(seconds), Position(position), Height(height), Jumps(jumps) {}

  TimedPtr Reverse() const override;

  const Vector3 Position;
  // Peak of each jump above the straight path, along `kUp`.
  const float Height;
  // Zero leaves a straight move, since the arc then stays at 0.
  const unsigned Jumps;

 protected:
  // Takes the distance as an argument, so that `VxJumpTo` can work it out from where the target is
  // at the start.
  Writer Jump(SceneObject& target, Vector3 delta) const;

 private:
  Writer Begin(SceneObject& target) const override { return Jump(target, Position); }
};

// `Position` is a local end position here, not a distance.
class VxJumpTo final : public VxJumpBy {
 public:
  using VxJumpBy::VxJumpBy;

 private:
  Writer Begin(SceneObject& target) const override;
};

// The curve ends on `EndPosition`; the control points only bend it on the way.
struct VxBezierConfig {
  Vector3 ControlPoint1;
  Vector3 ControlPoint2;
  Vector3 EndPosition;
};

class VxBezierBy : public VxFiniteTimeAction {
 public:
  VxBezierBy(float seconds, VxBezierConfig config)
      : VxFiniteTimeAction(seconds), BezierConfig(config) {}

  TimedPtr Reverse() const override;

  const VxBezierConfig BezierConfig;

 protected:
  /// Along the curve whose points are measured from `origin`.
  Writer Follow(SceneObject& target, Vector3 origin) const;

 private:
  Writer Begin(SceneObject& target) const override { return Follow(target, {}); }
};

// The points are local positions, and the start is subtracted from each: from 2, an end at 5 is 3
// away.
class VxBezierTo final : public VxBezierBy {
 public:
  using VxBezierBy::VxBezierBy;

 private:
  Writer Begin(SceneObject& target) const override;
};

}  // namespace VxActions
