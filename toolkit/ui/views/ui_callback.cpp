/*
 * Collects actions in four lists, one for each moment around opening and closing. The constructor
 * and the `On` methods all go through `Change`, which edits this object.
 */
#include "toolkit/ui/views/ui_callback.h"

namespace BrumelToolkit::UI {

UiCallback::UiCallback(Action beforeOpen, Action afterOpen, Action beforeClose, Action afterClose) {
  Change(onBeforeOpen, std::move(beforeOpen), false);
  Change(onAfterOpen, std::move(afterOpen), false);
  Change(onBeforeClose, std::move(beforeClose), false);
  Change(onAfterClose, std::move(afterClose), false);
}

// The copy is made after the edit, so a chained call changes the copy and not this object.
UiCallback UiCallback::OnBeforeOpen(Action action, bool overriden) {
  return Change(onBeforeOpen, std::move(action), overriden);
}

UiCallback UiCallback::OnAfterOpen(Action action, bool overriden) {
  return Change(onAfterOpen, std::move(action), overriden);
}

UiCallback UiCallback::OnBeforeClose(Action action, bool overriden) {
  return Change(onBeforeClose, std::move(action), overriden);
}

UiCallback UiCallback::OnAfterClose(Action action, bool overriden) {
  return Change(onAfterClose, std::move(action), overriden);
}

// Taking `other` by value allows its actions to be moved out, and lets an object be combined with
// itself.
void UiCallback::Combine(UiCallback other) {
  for (const auto list : {&UiCallback::onBeforeOpen, &UiCallback::onAfterOpen,
                          &UiCallback::onBeforeClose, &UiCallback::onAfterClose}) {
    for (Action& action : other.*list) (this->*list).push_back(std::move(action));
  }
}

const UiCallback& UiCallback::Change(Actions& list, Action action, bool overriden) {
  // Clears before looking at `action`, so an empty one with `overriden` just empties the list.
  // Without it, an empty action changes nothing, which the constructor relies on.
  if (overriden) list.clear();
  if (action) list.push_back(std::move(action));
  return *this;
}

}  // namespace BrumelToolkit::UI
