/// Keeps the running actions of each scene object, and steps them once a frame, beside the tweens.
#pragma once

#include <unordered_map>

#include "game/actions/action.h"
#include "game/core/util/singleton.h"

namespace VxActions {

/// A state that is done is stopped and dropped; one that is removed, or whose target is destroyed,
/// is dropped without being stopped. Removing or asking for what is not there does nothing.
class VxActionManager final : public Ovanta::Util::Singleton<VxActionManager> {
 public:
  /// On the manager's own object; null when there is no manager any more.
  static StatePtr RunActions(const TimedList& actions);
  static void StopAction(const StatePtr& state);

  /// `paused` counts only for a target that has no actions yet. Throws for an empty target.
  StatePtr AddAction(const VxAction& action, const Target& target, bool paused);

  /// Each removes the first state that fits.
  void RemoveAction(const StatePtr& actionState);
  void RemoveAction(const VxAction& action, const Target& target);
  void RemoveAction(int tag, const Target& target);
  void RemoveAllActionsFromTarget(const Target& target);
  void RemoveAllActions();

  std::shared_ptr<const VxAction> GetAction(int tag, const Target& target) const;
  StatePtr GetActionState(int tag, const Target& target) const;
  int NumberOfRunningActionsInTarget(const Target& target) const;

  void PauseTarget(const Target& target) { SetPaused(target, true); }
  void ResumeTarget(const Target& target) { SetPaused(target, false); }
  /// Returns the targets that were not paused before.
  std::vector<Target> PauseAllRunningActions();
  void ResumeTargets(const std::vector<Target>& paused);

 private:
  struct HashElement {
    std::vector<StatePtr> ActionStates;
    /// Of the state being stepped; a removal keeps it pointing into the list.
    std::ptrdiff_t ActionIndex = 0;
    bool CurrentActionSalvaged = false;
    bool Paused = false;
  };

  void OnWake() override;
  void OnDestroy() override;

  void Step();
  void StepElement(HashElement& element);
  void SetPaused(const Target& target, bool paused);
  StatePtr FindState(const Target& target, const std::function<bool(const VxAction&)>& fits) const;
  /// Deletes the target's element if it is empty and not being stepped.
  void Prune(const Target& target);

  std::unordered_map<Target, HashElement> targets;
  Target currentTarget;
  /// Reused, so that a frame allocates nothing.
  std::vector<Target> tmpKeysArray;
};

}  // namespace VxActions
