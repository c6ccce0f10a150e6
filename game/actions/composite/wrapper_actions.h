/// Actions that run one other action: faster, backwards, or on another target.
#pragma once

#include "game/actions/action.h"

namespace VxActions {

/// Passes its progress, through a curve, to a state of its own.
class VxCurveState final : public VxFiniteTimeActionState {
 public:
  VxCurveState(const VxFiniteTimeAction& action, const Target& target, StatePtr inner,
               std::function<float(float)> curve = std::identity())
      : VxFiniteTimeActionState(action, target),
        _inner(std::move(inner)),
        _curve(std::move(curve)) {}

  void Update(float time) override { _inner->Update(_curve(time)); }
  void Stop() override {
    _inner->Stop();
    VxFiniteTimeActionState::Stop();
  }

 private:
  StatePtr _inner;
  std::function<float(float)> _curve;
};

/// It has no duration of its own, so it cannot stand inside another composite.
class VxSpeed final : public VxAction {
 public:
  VxSpeed(TimedPtr action, float speed) : InnerAction(std::move(action)), Speed(speed) {}

  StatePtr StartAction(const Target& target) const override;
  std::shared_ptr<VxAction> Reverse() const;

  const TimedPtr InnerAction;
  const float Speed;
};

class VxReverseTime final : public VxFiniteTimeAction {
 public:
  explicit VxReverseTime(TimedPtr action) : VxFiniteTimeAction(action->Duration()), Other(action) {}

  StatePtr StartAction(const Target& target) const override;
  TimedPtr Reverse() const override { return Other; }

  const TimedPtr Other;
};

/// Acts on `ForcedTarget`, but belongs to the target that it is run on.
class VxTargetedAction final : public VxFiniteTimeAction {
 public:
  VxTargetedAction(Target target, TimedPtr action)
      : VxFiniteTimeAction(action->Duration()), TargetedAction(action), ForcedTarget(target) {}

  StatePtr StartAction(const Target& target) const override;
  TimedPtr Reverse() const override;

  const TimedPtr TargetedAction;
  const Target ForcedTarget;
};

}  // namespace VxActions
