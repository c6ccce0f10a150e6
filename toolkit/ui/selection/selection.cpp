/*
 * Holds the selection, its lock and its event in one shared `State`, which every function here
 * reaches through `Service<State>`.
 */
#include "toolkit/ui/selection/selection.h"

#include "engine/core/service.h"

namespace BrumelToolkit::Selection {
namespace {

struct State {
  Ref<ISelection> currentSelected;
  bool locked = false;
  Event<> onSelectItemChanged;
};

}  // namespace

void Select(Ref<ISelection> selection) {
  if (Lock() || IsSelecting(selection)) return;
  // Stored before anyone is told, so callbacks see the new selection in `CurrentSelected`, and
  // selecting it again from one returns early.
  const Ref<ISelection> old = std::exchange(Service<State>().currentSelected, selection);
  if (old) old->OnDeselect();
  if (selection) selection->OnSelect();
  OnSelectItemChanged()();
}

Ref<ISelection> CurrentSelected() { return Service<State>().currentSelected; }

void SetCurrentSelected(Ref<ISelection> selection) {
  Service<State>().currentSelected = std::move(selection);
}

bool Lock() { return Service<State>().locked; }

void SetLock(bool locked) { Service<State>().locked = locked; }

Event<>& OnSelectItemChanged() { return Service<State>().onSelectItemChanged; }

}  // namespace BrumelToolkit::Selection
