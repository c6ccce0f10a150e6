/*
 * Gives an instant action two moments to act: `OnStart` runs inside `StartAction`, before the
 * state exists, while `Execute` waits for the state's first update.
 */
#include "game/actions/instant/instant_actions.h"

#include "game/actions/action_extension.h"

namespace VxActions {

using namespace VxActionExtension;

StatePtr VxActionInstant::StartAction(const Target& target) const {
  OnStart(target);
  return std::make_shared<VxActionInstantState>(*this, target);
}

// Clearing `_pending` makes later updates do nothing, so a state runs `Execute` once.
void VxActionInstantState::Update(float) {
  if (_pending != nullptr) _pending->Execute(GetTarget());
  _pending = nullptr;
}

// Defined here because `VxHide` is not yet declared where the header defines `VxShow`.
TimedPtr VxShow::Reverse() const { return std::make_shared<VxHide>(); }

void VxShow::OnStart(const Target& target) const { SetVisible(target, true); }

void VxHide::OnStart(const Target& target) const {
  SetColor(target, GetColor(target).WithAlpha(0));
}

void VxToggleVisibility::OnStart(const Target& target) const {
  SetVisible(target, !GetVisible(target));
}

void VxPlace::OnStart(const Target& target) const {
  if (!target) return;
  Transform& transform = target->GetTransform();
  isWorld ? transform.SetPosition(Position) : transform.SetLocalPosition(Position);
}

}  // namespace VxActions
