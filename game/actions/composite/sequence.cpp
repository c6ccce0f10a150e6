/*
 * Plays two children in turn; longer lists are nested pairs. The state maps its overall progress
 * to a child and that child's local progress, starting children when they are reached and ending
 * them when they are left. Once an endless repeat is the current child, raw time is passed to it
 * instead.
 */
#include "game/actions/composite/sequence.h"

#include "game/actions/composite/repeat_actions.h"

namespace VxActions {
namespace {

class VxExtraActionState final : public VxFiniteTimeActionState {
 public:
  using VxFiniteTimeActionState::VxFiniteTimeActionState;
  void Step(float) override {}
};

}  // namespace

StatePtr VxExtraAction::StartAction(const Target& target) const {
  return std::make_shared<VxExtraActionState>(*this, target);
}

VxSequence::VxSequence(const TimedList& actions) : Actions(FoldIntoPair<VxSequence>(actions)) {
  float sum = 0;
  // Sums the whole list, which equals both halves of the nested pair.
  for (const TimedPtr& action : actions) sum += action->Duration();
  SetDuration(sum);
}

StatePtr VxSequence::StartAction(const Target& target) const {
  return std::make_shared<VxSequenceState>(*this, target);
}

TimedPtr VxSequence::Reverse() const {
  return std::make_shared<VxSequence>(Actions[1]->Reverse(), Actions[0]->Reverse());
}

VxSequenceState::VxSequenceState(const VxSequence& action, const Target& target)
    : VxFiniteTimeActionState(action, target),
      actionSequences(action.Actions),
      split(action.Actions[0]->Duration() / Duration) {}

bool VxSequenceState::IsInEndlessChild() const {
  return dynamic_cast<const VxRepeatForever*>(Actions(last).get()) != nullptr;
}

bool VxSequenceState::IsDone() const {
  // Without the first test the sequence would end by its own clock, which knows nothing of the
  // endless child.
  return !IsInEndlessChild() && VxFiniteTimeActionState::IsDone();
}

void VxSequenceState::Step(float dt) {
  if (IsInEndlessChild()) {
    actionStates[last]->Step(dt);
  } else {
    VxFiniteTimeActionState::Step(dt);
  }
}

void VxSequenceState::Update(float time) {
  // With durations 1 and 3 the split is 0.25: progress 0.1 gives the first child 0.4, and 0.625
  // gives the second 0.5. A child without a share gets 1, which avoids a division by zero.
  const int found = time < split ? 0 : 1;
  float local = 1;
  if (found == 0) {
    if (split != 0) local = time / split;
    // Progress can run backwards, for instance under VxReverseTime; the second child is then
    // returned to its start before the first takes over.
    if (last == 1) Leave(1, 0);
  } else {
    if (split != 1) local = (time - split) / (1 - split);
    // The first child was jumped over, so it is started only to be given its end in the next line.
    if (last == -1) actionStates[0] = actionSequences[0]->StartAction(GetTarget());
    if (last != 1) Leave(0, 1);
  }

  if (found != last) {
    actionStates[found] = actionSequences[found]->StartAction(GetTarget());
  } else if (actionStates[found]->IsDone()) {
    return;
  }
  actionStates[found]->Update(local);
  last = found;
}

void VxSequenceState::Leave(int child, float at) {
  actionStates[child]->Update(at);
  actionStates[child]->Stop();
}

void VxSequenceState::Stop() {
  // The other child, if it ever ran, was stopped on leaving; -1 means that none has started.
  if (last != -1) actionStates[last]->Stop();
}

}  // namespace VxActions
