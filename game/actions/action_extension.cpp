/*
 * Free functions that look up the manager singleton on each call and pass the work on, keeping no
 * state themselves. The starting ones wrap their input in a sequence or a repeat where needed and
 * end in the manager's AddAction; the stopping and finding ones work on its table of states.
 */
#include "game/actions/action_extension.h"

#include "game/actions/action_manager.h"
#include "game/actions/composite/repeat_actions.h"
#include "game/actions/composite/sequence.h"

namespace VxActions::VxActionExtension {

using Manager = VxActionManager;
using std::make_shared;

StatePtr RunAction(const Subject& target, const std::shared_ptr<VxAction>& action) {
  const Ref<Manager> manager = Manager::Instance();
  // A target that tests false is filed as paused; one whose Identity is null makes the manager
  // throw.
  return manager ? manager->AddAction(*action, target, !IsRunning(target)) : nullptr;
}

StatePtr RunActions(const Subject& target, const TimedList& actions) {
  if (target.Identity() == nullptr) return nullptr;
  // A single action runs bare, so its own Tag can be found later. An empty list makes at(0) throw
  // std::out_of_range.
  return RunAction(target, actions.size() > 1 ? make_shared<VxSequence>(actions) : actions.at(0));
}

void AddAction(const Subject& target, const std::shared_ptr<VxAction>& action, bool paused) {
  if (const Ref<Manager> manager = Manager::Instance()) manager->AddAction(*action, target, paused);
}

void AddActions(const Subject& target, bool paused, const TimedList& actions) {
  AddAction(target, make_shared<VxSequence>(actions), paused);
}

StatePtr Repeat(const Subject& target, unsigned times, const TimedList& actions) {
  // Even a single action is wrapped here, so VxRepeat sees a sequence and doesn't count it as
  // instant.
  return Repeat(target, times, make_shared<VxSequence>(actions));
}

StatePtr Repeat(const Subject& target, unsigned times, const TimedPtr& action) {
  return RunAction(target, make_shared<VxRepeat>(action, times));
}

StatePtr RepeatForever(const Subject& target, const TimedList& actions) {
  return RunAction(target, make_shared<VxRepeatForever>(actions));
}

StatePtr RepeatForever(const Subject& target, const TimedPtr& action) {
  const auto repeat = make_shared<VxRepeatForever>(action);
  // The manager compares only the outermost action's Tag, so without this copy a search by the tag
  // would miss the repeat.
  repeat->Tag = action->Tag;
  return RunAction(target, repeat);
}

void StopAllActions(const Subject& target) {
  if (const Ref<Manager> manager = Manager::Instance()) manager->RemoveAllActionsFromTarget(target);
}

// The target goes unused, since the manager reads it from the state.
void StopAction(const Subject&, const StatePtr& actionState) { Manager::StopAction(actionState); }

void StopAction(const Subject& target, int tag) {
  // An unknown tag gives null, which the manager ignores.
  Manager::StopAction(GetActionState(target, tag));
}

std::shared_ptr<const VxAction> GetAction(const Subject& target, int tag) {
  const Ref<Manager> manager = Manager::Instance();
  return manager ? manager->GetAction(tag, target) : nullptr;
}

StatePtr GetActionState(const Subject& target, int tag) {
  const Ref<Manager> manager = Manager::Instance();
  return manager ? manager->GetActionState(tag, target) : nullptr;
}

}  // namespace VxActions::VxActionExtension
