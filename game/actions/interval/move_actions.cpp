/*
 * Moves a target along lines, arcs and Bezier curves. Each `Begin` reads the start position and
 * returns the `Writer` that does the moving. The relative moves pass an offset function to
 * `Displace`, whose writer remembers its last position and so must serve a single run. Offsets
 * that capture `this` need the action to outlive them.
 */
#include "game/actions/interval/move_actions.h"

#include <cmath>

#include "game/actions/math/math_helper.h"

namespace VxActions {
namespace {

/// Keeps the target at `offset(t)` from its start, which shifts with every move made by others.
Writer Displace(SceneObject& target, std::function<Vector3(float)> offset) {
  const Vector3 here = target.GetTransform().LocalPosition();
  return [offset = std::move(offset), start = here, written = here](SceneObject& object,
                                                                    float t) mutable {
    // Any difference from the last write is someone else's move. Written at 2 but found at 5,
    // `start` shifts from 0 to 3, and an offset of 4 then gives 7.
    start += object.GetTransform().LocalPosition() - written;
    written = start + offset(t);
    object.GetTransform().SetLocalPosition(written);
  };
}

}  // namespace

TimedPtr VxMoveBy::Reverse() const {
  return std::make_shared<VxMoveBy>(Duration(), -PositionDelta);
}

Writer VxMoveBy::Begin(SceneObject& target) const {
  return Displace(target, [this](float t) { return PositionDelta * t; });
}

Writer VxMoveTo::Begin(SceneObject& target) const {
  const Transform& transform = target.GetTransform();
  const auto set = isWorld ? &Transform::SetPosition : &Transform::SetLocalPosition;
  const Vector3 start = isWorld ? transform.Position() : transform.LocalPosition();
  return [set, start, delta = PositionEnd() - start](SceneObject& object, float t) {
    (object.GetTransform().*set)(start + delta * t);
  };
}

TimedPtr VxJumpBy::Reverse() const {
  return std::make_shared<VxJumpBy>(Duration(), -Position, Height, Jumps);
}

Writer VxJumpBy::Jump(SceneObject& target, Vector3 delta) const {
  return Displace(target, [this, delta](float t) {
    // The height factor is 0 at take-off and 1 halfway. With two jumps, `t` of 0.25 gives an arc
    // of 0.5, the full `Height`; `t` of 1 wraps to 0, so the move ends on `delta`.
    const float arc = std::fmod(static_cast<float>(Jumps) * t, 1.0F);
    return delta * t + kUp * (Height * 4 * arc * (1 - arc));
  });
}

Writer VxJumpTo::Begin(SceneObject& target) const {
  return Jump(target, Position - target.GetTransform().LocalPosition());
}

TimedPtr VxBezierBy::Reverse() const {
  const auto& [first, second, end] = BezierConfig;
  // The same curve backwards, measured from its old end: along one axis, points 1, 3, 4 become -1,
  // -3, -4.
  return std::make_shared<VxBezierBy>(Duration(), VxBezierConfig{second - end, first - end, -end});
}

Writer VxBezierBy::Follow(SceneObject& target, Vector3 origin) const {
  return Displace(target, [this, origin](float t) {
    const auto& [first, second, end] = BezierConfig;
    return VxSplineMath::CubicBezier(Vector3(0), first - origin, second - origin, end - origin, t);
  });
}

Writer VxBezierTo::Begin(SceneObject& target) const {
  return Follow(target, target.GetTransform().LocalPosition());
}

}  // namespace VxActions
