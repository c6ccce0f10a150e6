/// Actions that scale their target.
#pragma once

#include "game/actions/action.h"

namespace VxActions {

// Runs in a straight line from the scale found at the start to whatever `EndFrom` makes of it.
class VxScaleTo : public VxFiniteTimeAction {
 public:
  VxScaleTo(float seconds, Vector3 scale) : VxFiniteTimeAction(seconds), EndScale(scale) {}
  VxScaleTo(float seconds, float scale) : VxScaleTo(seconds, Vector3(scale)) {}
  VxScaleTo(float seconds, float x, float y, float z) : VxScaleTo(seconds, {x, y, z}) {}

  const Vector3 EndScale;

 private:
  // The step a subclass changes, since `Begin` is final. It is asked once for each start.
  virtual Vector3 EndFrom(Vector3 /*start*/) const { return EndScale; }

  Writer Begin(SceneObject& target) const final {
    const Vector3 start = target.GetTransform().LocalScale();
    return [start, delta = EndFrom(start) - start](SceneObject& object, float t) {
      object.GetTransform().SetLocalScale(start + delta * t);
    };
  }
};

class VxScaleBy final : public VxScaleTo {
 public:
  using VxScaleTo::VxScaleTo;

  TimedPtr Reverse() const override {
    // Inverts each axis: scaling by 2 is undone by 0.5.
    return std::make_shared<VxScaleBy>(Duration(), 1.0F / EndScale);
  }

 private:
  // From a scale of 3, an `EndScale` of 2 ends at 6.
  Vector3 EndFrom(Vector3 start) const override { return start * EndScale; }
};

}  // namespace VxActions
