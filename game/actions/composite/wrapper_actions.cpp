/*
 * Each wrapper starts a state of the inner action and feeds it altered input: VxSpeed scales the
 * time step, while the others pass on progress through VxCurveState.
 */
#include "game/actions/composite/wrapper_actions.h"

namespace VxActions {
namespace {

class VxSpeedState final : public VxActionState {
 public:
  VxSpeedState(const VxSpeed& action, const Target& target)
      : VxActionState(action, target),
        _inner(action.InnerAction->StartAction(target)),
        _speed(action.Speed) {}

  bool IsDone() const override { return _inner->IsDone(); }
  // At speed 2 a step of 0.1 counts as 0.2, and the inner state alone decides when it is done.
  void Step(float dt) override { _inner->Step(_speed * dt); }
  void Stop() override {
    _inner->Stop();
    VxActionState::Stop();
  }

 private:
  StatePtr _inner;
  float _speed;
};

}  // namespace

StatePtr VxSpeed::StartAction(const Target& target) const {
  return std::make_shared<VxSpeedState>(*this, target);
}

std::shared_ptr<VxAction> VxSpeed::Reverse() const {
  return std::make_shared<VxSpeed>(InnerAction->Reverse(), Speed);
}

StatePtr VxReverseTime::StartAction(const Target& target) const {
  // Progress 0.25 reaches the inner state as 0.75, so it begins at its end.
  return std::make_shared<VxCurveState>(*this, target, Other->StartAction(target),
                                        [](float t) { return 1 - t; });
}

StatePtr VxTargetedAction::StartAction(const Target& target) const {
  // The manager files this state under `target`, so removing the actions of ForcedTarget doesn't
  // reach it.
  return std::make_shared<VxCurveState>(*this, target, TargetedAction->StartAction(ForcedTarget));
}

TimedPtr VxTargetedAction::Reverse() const {
  return std::make_shared<VxTargetedAction>(ForcedTarget, TargetedAction->Reverse());
}

}  // namespace VxActions
