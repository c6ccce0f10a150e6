/*
 * Files each started state under its target and, on each tick, walks a copy of the target list and
 * then each target's states by index. Actions may add or remove actions while they are being
 * stepped, so three things work together: ActionIndex is moved back on removal,
 * CurrentActionSalvaged tells the loop that its current state has gone, and currentTarget keeps
 * the element in use from being erased. Empty elements are pruned, and those of destroyed targets
 * are erased on the next tick.
 */
#include "game/actions/action_manager.h"

#include <algorithm>

#include "engine/core/streams.h"
#include "engine/core/time.h"
#include "game/actions/action_extension.h"

namespace VxActions {

StatePtr VxActionManager::RunActions(const TimedList& actions) {
  const Ref<VxActionManager> manager = Instance();
  return manager ? VxActionExtension::RunActions(manager, actions) : nullptr;
}

void VxActionManager::StopAction(const StatePtr& state) {
  if (const Ref<VxActionManager> manager = Instance()) manager->RemoveAction(state);
}

StatePtr VxActionManager::AddAction(const VxAction& action, const Target& target, bool paused) {
  if (target.Identity() == nullptr) throw std::invalid_argument("An action needs a target");
  // Started first, since an instant action may change this very table as it starts.
  const StatePtr state = action.StartAction(target);
  // A new element takes the pause flag, while an existing one keeps its own. A state added to the
  // target being stepped lands at the end of its list, so StepElement still reaches it in the same
  // pass.
  targets.try_emplace(target, HashElement{.Paused = paused})
      .first->second.ActionStates.push_back(state);
  return state;
}

void VxActionManager::RemoveAction(const StatePtr& actionState) {
  // A state whose target is destroyed is left alone here; Step erases that whole element.
  if (!actionState || !actionState->OriginalTarget()) return;
  const Target target = actionState->OriginalTarget();
  const auto entry = targets.find(target);
  if (entry == targets.end()) return;
  HashElement& element = entry->second;
  const auto found = std::ranges::find(element.ActionStates, actionState);
  if (found == element.ActionStates.end()) return;

  const auto index = found - element.ActionStates.begin();
  if (index == element.ActionIndex) element.CurrentActionSalvaged = true;
  // Erasing at or before the current index shifts the rest down by one. With index 2 and entry 0
  // removed, the index becomes 1, and the loop's increment leads to 2, where the former entry 3
  // now lies. Outside a step this has no effect, since StepElement starts again from 0.
  if (index <= element.ActionIndex) --element.ActionIndex;
  element.ActionStates.erase(found);
  Prune(target);
}

void VxActionManager::RemoveAction(const VxAction& action, const Target& target) {
  // Matches by address, so an equal but separate action doesn't count.
  RemoveAction(FindState(target, [&](const VxAction& running) { return &running == &action; }));
}

void VxActionManager::RemoveAction(int tag, const Target& target) {
  RemoveAction(GetActionState(tag, target));
}

void VxActionManager::RemoveAllActionsFromTarget(const Target& target) {
  const auto entry = targets.find(target);
  if (!target || entry == targets.end()) return;
  entry->second.ActionStates.clear();
  // The loop's increment turns -1 into 0, so states added after the clearing, within the same
  // step, are reached from the first one on.
  entry->second.ActionIndex = -1;
  entry->second.CurrentActionSalvaged = true;
  Prune(target);
}

void VxActionManager::RemoveAllActions() {
  // Iterates over a copy, because pruning erases from the table and would invalidate the iterator
  // and the key in use.
  for (const auto& [target, element] : std::unordered_map(targets))
    RemoveAllActionsFromTarget(target);
}

std::shared_ptr<const VxAction> VxActionManager::GetAction(int tag, const Target& target) const {
  const StatePtr state = GetActionState(tag, target);
  return state ? state->Action() : nullptr;
}

StatePtr VxActionManager::GetActionState(int tag, const Target& target) const {
  return FindState(target, [tag](const VxAction& action) { return action.Tag == tag; });
}

int VxActionManager::NumberOfRunningActionsInTarget(const Target& target) const {
  const auto entry = targets.find(target);
  return entry != targets.end() ? static_cast<int>(entry->second.ActionStates.size()) : 0;
}

std::vector<Target> VxActionManager::PauseAllRunningActions() {
  std::vector<Target> paused;
  for (auto& [target, element] : targets) {
    // The exchange sets the flag and yields its old value. Targets that were paused already stay
    // out of the list, so passing it to ResumeTargets leaves them paused.
    if (!std::exchange(element.Paused, true)) paused.push_back(target);
  }
  return paused;
}

void VxActionManager::ResumeTargets(const std::vector<Target>& paused) {
  for (const Target& target : paused) ResumeTarget(target);
}

void VxActionManager::OnWake() { Every(Phase::Tweens, {this, &VxActionManager::Step}); }

void VxActionManager::Step() {
  // As a component's update would, it rests while it is disabled.
  if (!IsActiveAndEnabled()) return;
  tmpKeysArray.clear();
  for (const auto& [target, element] : targets) tmpKeysArray.push_back(target);
  for (const Target& target : tmpKeysArray) {
    // An earlier target's actions may have erased this one since the keys were copied. Targets
    // first added during the loop wait for the next tick.
    const auto entry = targets.find(target);
    if (entry == targets.end()) continue;
    currentTarget = target;
    // The element stays valid even if the step adds or erases other targets, since
    // std::unordered_map keeps references to its remaining elements through a rehash.
    if (target && !entry->second.Paused) StepElement(entry->second);
    // Cleared before Prune, which spares the current target and would otherwise keep an empty
    // element.
    currentTarget = nullptr;
    if (target) {
      Prune(target);
    } else {
      targets.erase(target);
    }
  }
}

void VxActionManager::StepElement(HashElement& element) {
  auto& states = element.ActionStates;
  for (element.ActionIndex = 0; element.ActionIndex < std::ssize(states); ++element.ActionIndex) {
    // A copy of the pointer keeps the state alive if its own step removes it or makes the vector
    // reallocate.
    const StatePtr state = states[element.ActionIndex];
    element.CurrentActionSalvaged = false;
    state->Step(Time::DeltaTime());
    // A state that was removed during its own step is neither stopped nor removed again.
    if (!element.CurrentActionSalvaged && state->IsDone()) {
      state->Stop();
      RemoveAction(state);
    }
  }
}

void VxActionManager::OnDestroy() {
  RemoveAllActions();
  Singleton::OnDestroy();
}

void VxActionManager::SetPaused(const Target& target, bool paused) {
  // Without an element nothing is remembered: pausing a target before its first action has no
  // effect, and the flag is lost when the element is pruned.
  if (const auto entry = targets.find(target); entry != targets.end())
    entry->second.Paused = paused;
}

StatePtr VxActionManager::FindState(const Target& target,
                                    const std::function<bool(const VxAction&)>& fits) const {
  const auto entry = targets.find(target);
  if (entry == targets.end()) return nullptr;
  for (const StatePtr& state : entry->second.ActionStates) {
    if (fits(*state->Action())) return state;
  }
  return nullptr;
}

void VxActionManager::Prune(const Target& target) {
  if (target != currentTarget && NumberOfRunningActionsInTarget(target) == 0) targets.erase(target);
}

}  // namespace VxActions
