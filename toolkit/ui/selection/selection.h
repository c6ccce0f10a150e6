/// The one object of the world that is selected.
#pragma once

#include "engine/core/event.h"
#include "toolkit/prelude.h"

namespace BrumelToolkit::Selection {

/// For a `Trackable`, usually a component. One that is gone is not notified.
class ISelection {
 public:
  virtual ~ISelection() = default;
  virtual void OnSelect() = 0;
  virtual void OnDeselect() = 0;
};

/// Tells the old selection, the new one and then the listeners. Empty clears the selection.
void Select(Ref<ISelection> selection);

Ref<ISelection> CurrentSelected();
/// Tells nobody, and ignores the lock.
void SetCurrentSelected(Ref<ISelection> selection);

inline bool IsSelecting(const Ref<ISelection>& selection) { return selection == CurrentSelected(); }
inline bool IsSelected(const Ref<ISelection>& selection) { return IsSelecting(selection); }

/// While it is set, `Select` does nothing.
bool Lock();
void SetLock(bool locked);

Event<>& OnSelectItemChanged();

}  // namespace BrumelToolkit::Selection
