/// Actions one after another.
#pragma once

#include <array>

#include "game/actions/action.h"

namespace VxActions {

/// The empty second child of a sequence or a spawn of one action. On its own it never ends.
class VxExtraAction final : public VxFiniteTimeAction {
 public:
  StatePtr StartAction(const Target& target) const override;
  TimedPtr Reverse() const override { return std::make_shared<VxExtraAction>(); }
};

/// Makes two of any number of actions by nesting all but the last in a `Pair`. Throws for none.
template <class Pair>
std::array<TimedPtr, 2> FoldIntoPair(const TimedList& actions) {
  TimedPtr first = actions.at(0);
  if (actions.size() == 1) return {first, std::make_shared<VxExtraAction>()};
  for (std::size_t i = 1; i + 1 < actions.size(); ++i) {
    first = std::make_shared<Pair>(first, actions[i]);
  }
  return {first, actions.back()};
}

/// A child starts only when it is reached, and one that a long frame jumps over still gets its end.
class VxSequence final : public VxFiniteTimeAction {
 public:
  VxSequence(TimedPtr action1, TimedPtr action2) : VxSequence(TimedList{action1, action2}) {}
  explicit VxSequence(const TimedList& actions);

  StatePtr StartAction(const Target& target) const override;
  TimedPtr Reverse() const override;

  const std::array<TimedPtr, 2> Actions;
};

class VxSequenceState final : public VxFiniteTimeActionState {
 public:
  VxSequenceState(const VxSequence& action, const Target& target);

  /// Null for an index other than 0 or 1.
  TimedPtr Actions(int index) const { return IsSlot(index) ? actionSequences[index] : nullptr; }
  StatePtr ActionStates(int index) const { return IsSlot(index) ? actionStates[index] : nullptr; }

  bool IsDone() const override;
  void Step(float dt) override;
  void Update(float time) override;
  void Stop() override;

 private:
  static bool IsSlot(int index) { return index == 0 || index == 1; }
  bool IsInEndlessChild() const;
  void Leave(int child, float at);

  std::array<TimedPtr, 2> actionSequences;
  std::array<StatePtr, 2> actionStates;
  float split;    ///< The first child's share of the duration.
  int last = -1;  ///< The child that was updated last.
};

}  // namespace VxActions
