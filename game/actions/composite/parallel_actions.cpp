/*
 * Runs several actions at once by giving them one common length. The constructor pads the shorter
 * ones with a delay, so the state can pass the same progress to each child without any scaling.
 */
#include "game/actions/composite/parallel_actions.h"

#include <algorithm>

#include "game/actions/composite/sequence.h"

namespace VxActions {
namespace {

class VxParallelState final : public VxFiniteTimeActionState {
 public:
  VxParallelState(const VxParallel& action, const Target& target)
      : VxFiniteTimeActionState(action, target) {
    // The children start together, in list order, as soon as the state is made.
    for (const TimedPtr& child : action.Actions()) _children.push_back(child->StartAction(target));
  }

  void Update(float time) override {
    for (const StatePtr& child : _children) child->Update(time);
  }

  void Stop() override {
    for (const StatePtr& child : _children) child->Stop();
    VxFiniteTimeActionState::Stop();
  }

 private:
  std::vector<StatePtr> _children;
};

TimedList ToList(const std::array<TimedPtr, 2>& pair) { return {pair[0], pair[1]}; }

}  // namespace

VxParallel::VxParallel(TimedList actions) : _actions(std::move(actions)) {
  float longest = 0;
  for (const TimedPtr& action : _actions) longest = std::max(longest, action->Duration());
  SetDuration(longest);
  for (TimedPtr& action : _actions) {
    if (const float rest = longest - action->Duration(); rest > 0) {
      // With durations 2 and 3, the first becomes a sequence of itself and a delay of 1. At
      // progress 0.5 it gets 0.5 / (2 / 3) = 0.75 of its own course.
      action = std::make_shared<VxSequence>(action, std::make_shared<VxDelayTime>(rest));
    }
  }
}

StatePtr VxParallel::StartAction(const Target& target) const {
  return std::make_shared<VxParallelState>(*this, target);
}

TimedPtr VxParallel::Reverse() const {
  TimedList reversed;
  // A padded child reverses to its delay first, so a shorter action keeps its place in the
  // mirrored timeline.
  for (const TimedPtr& action : _actions) reversed.push_back(action->Reverse());
  return std::make_shared<VxParallel>(std::move(reversed));
}

// Three actions a, b, c become a spawn of the spawn of a and b, and c.
VxSpawn::VxSpawn(const TimedList& actions) : VxParallel(ToList(FoldIntoPair<VxSpawn>(actions))) {}

TimedPtr VxSpawn::Reverse() const {
  return std::make_shared<VxSpawn>(ActionOne()->Reverse(), ActionTwo()->Reverse());
}

}  // namespace VxActions
