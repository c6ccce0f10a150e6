/*
 * Replays an inner action by starting a fresh state for each repetition. The counted form is
 * driven by progress: Update works out which repetition the progress falls in and finishes those
 * it has passed. The endless form is driven by time: it overrides Step and carries the surplus of
 * one repetition into the next.
 */
#include "game/actions/composite/repeat_actions.h"

#include <cmath>

#include "game/actions/composite/sequence.h"
#include "game/actions/instant/instant_actions.h"

namespace VxActions {
namespace {

class VxRepeatState final : public VxFiniteTimeActionState {
 public:
  VxRepeatState(const VxRepeat& action, const Target& target)
      : VxFiniteTimeActionState(action, target),
        _repeat(action),
        _inner(action.InnerAction->StartAction(target)) {}

  bool IsDone() const override { return _total == _repeat.Times; }

  void Update(float time) override {
    // Still within the current repetition: with Times 3 and one repetition over, progress 0.5
    // gives 1.5, so the inner state gets 0.5.
    if (!(time >= EndOf(_total + 1))) {
      _inner->Update(std::fmod(static_cast<float>(_repeat.Times) * time, 1.0F));
      return;
    }
    // A long frame may pass several ends, and each repetition still gets its final update and
    // Stop. With Times 3, a jump from 0 to 0.7 finishes two.
    while (time > EndOf(_total + 1) && !IsDone()) {
      FinishInner();
      ++_total;
      _inner = _repeat.InnerAction->StartAction(GetTarget());
    }
    // The comparison above is strict, so at progress 1 the last repetition is counted here,
    // without starting the action once more.
    if (time >= 1 && !IsDone()) ++_total;
    if (IsDone()) {
      FinishInner();
    } else if (!_repeat.ActionInstant) {
      _inner->Update(time - EndOf(_total));
    }
  }

  void Stop() override {
    // After the last repetition this is the second Stop for the inner state, as FinishInner has
    // already sent one.
    _inner->Stop();
    VxFiniteTimeActionState::Stop();
  }

 private:
  /// The progress at which that many repetitions are over: exactly 1 for all of them.
  float EndOf(unsigned repetitions) const {
    return static_cast<float>(repetitions) /
           static_cast<float>(_repeat.Times + _repeat.ActionInstant);
  }

  void FinishInner() {
    _inner->Update(1);
    _inner->Stop();
  }

  const VxRepeat& _repeat;  ///< Kept alive by the base.
  StatePtr _inner;
  unsigned _total = 0;
};

class VxRepeatForeverState final : public VxFiniteTimeActionState {
 public:
  VxRepeatForeverState(const VxRepeatForever& action, const Target& target)
      : VxFiniteTimeActionState(action, target),
        _action(action.InnerAction),
        _inner(_action->StartAction(target)) {}

  bool IsDone() const override { return false; }

  void Step(float dt) override {
    _inner->Step(dt);
    if (!_inner->IsDone()) return;
    // The inner action must make a VxFiniteTimeActionState; for another type this cast throws
    // std::bad_cast.
    const auto& finished = dynamic_cast<const VxFiniteTimeActionState&>(*_inner);
    // An inner state of duration 1 that has reached 1.1 hands 0.1 on, so the rhythm doesn't drift.
    // At most one new repetition starts per call.
    const float overshoot = finished.Elapsed - finished.Duration;
    _inner = _action->StartAction(GetTarget());
    _inner->Step(0);
    _inner->Step(overshoot);
  }

 private:
  TimedPtr _action;
  StatePtr _inner;
};

}  // namespace

VxRepeat::VxRepeat(TimedPtr action, unsigned times)
    : VxFiniteTimeAction(action->Duration() * static_cast<float>(times)),
      InnerAction(times > 0 ? action : std::make_shared<VxDelayTime>(0)),
      ActionInstant(dynamic_cast<VxActionInstant*>(InnerAction.get()) != nullptr),
      Times(times - ActionInstant) {}

StatePtr VxRepeat::StartAction(const Target& target) const {
  return std::make_shared<VxRepeatState>(*this, target);
}

TimedPtr VxRepeat::Reverse() const {
  return std::make_shared<VxRepeat>(InnerAction->Reverse(), Times);
}

VxRepeatForever::VxRepeatForever(const TimedList& actions)
    : VxRepeatForever(std::make_shared<VxSequence>(actions)) {}

StatePtr VxRepeatForever::StartAction(const Target& target) const {
  return std::make_shared<VxRepeatForeverState>(*this, target);
}

TimedPtr VxRepeatForever::Reverse() const {
  return std::make_shared<VxRepeatForever>(InnerAction->Reverse());
}

}  // namespace VxActions
