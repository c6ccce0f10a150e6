/// Actions side by side. Those that are shorter get a delay, so that all end together.
#pragma once

#include "game/actions/action.h"

namespace VxActions {

class VxParallel : public VxFiniteTimeAction {
 public:
  explicit VxParallel(TimedList actions);

  StatePtr StartAction(const Target& target) const final;
  TimedPtr Reverse() const override;

  const TimedList& Actions() const { return _actions; }

 private:
  TimedList _actions;
};

/// Always of two; more are nested.
class VxSpawn final : public VxParallel {
 public:
  VxSpawn(TimedPtr action1, TimedPtr action2) : VxParallel({action1, action2}) {}
  explicit VxSpawn(const TimedList& actions);

  TimedPtr Reverse() const override;

  const TimedPtr& ActionOne() const { return Actions()[0]; }
  const TimedPtr& ActionTwo() const { return Actions()[1]; }
};

}  // namespace VxActions
