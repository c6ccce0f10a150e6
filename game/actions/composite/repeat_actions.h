/// An action again and again. Each repetition reads its start values anew.
#pragma once

#include "game/actions/action.h"

namespace VxActions {

class VxRepeat final : public VxFiniteTimeAction {
 public:
  VxRepeat(TimedPtr action, unsigned times);

  StatePtr StartAction(const Target& target) const override;
  TimedPtr Reverse() const override;

  const TimedPtr InnerAction;
  const bool ActionInstant;
  /// The repetitions to finish. An instant action needs one less, since its start counts too.
  const unsigned Times;
};

class VxRepeatForever final : public VxFiniteTimeAction {
 public:
  explicit VxRepeatForever(TimedPtr action) : InnerAction(std::move(action)) {}
  explicit VxRepeatForever(const TimedList& actions);

  StatePtr StartAction(const Target& target) const override;
  TimedPtr Reverse() const override;

  const TimedPtr InnerAction;
};

}  // namespace VxActions
