/*
 * Runs timed actions: StartAction has Begin read the target and keeps the returned writer in a
 * state, whose Step turns elapsed seconds into a progress for Update to write.
 */
#include "game/actions/action.h"

#include <algorithm>
#include <limits>

namespace VxActions {
namespace {

constexpr float kEpsilon = std::numeric_limits<float>::epsilon();

}  // namespace

VxActionState::VxActionState(const VxAction& action, const Target& target)
    : _target(target), _originalTarget(target), _action(action.shared_from_this()) {}

void VxFiniteTimeAction::SetDuration(float seconds) {
  // Keeps divisions by the duration defined.
  duration = seconds == 0 ? kEpsilon : seconds;
}

StatePtr VxFiniteTimeAction::StartAction(const Target& target) const {
  // Without a target the state gets an empty writer, but still runs for its time.
  return std::make_shared<VxFiniteTimeActionState>(*this, target,
                                                   target ? Begin(*target) : Writer());
}

TimedPtr VxFiniteTimeAction::Reverse() const {
  throw std::logic_error("Reverse is not implemented for " + FullNameOf(typeid(*this)));
}

TimedPtr VxFiniteTimeAction::Self() const {
  return std::static_pointer_cast<VxFiniteTimeAction>(
      std::const_pointer_cast<VxAction>(shared_from_this()));
}

void VxFiniteTimeActionState::Step(float dt) {
  // The first step ignores `dt`: with a duration of 1, steps of 0.5 give 0, 0.5 and 1.
  Elapsed = std::exchange(firstTick, false) ? 0 : Elapsed + dt;
  Update(Clamp01(Elapsed / std::max(Duration, kEpsilon)));
}

void VxFiniteTimeActionState::Update(float time) {
  if (_writer && GetTarget()) _writer(*GetTarget(), time);
}

}  // namespace VxActions
