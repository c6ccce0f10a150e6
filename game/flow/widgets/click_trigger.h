/// Raises an event at every so many clicks on its graphic.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "game/prelude.h"

namespace Ovanta::UI {

class ClickTrigger : public Component, public IPointerClickHandler {
 public:
  static void Describe(TypeBuilder<ClickTrigger>& type);

  int clickTimes = 3;
  Event<> onClickReached;

 private:
  void OnPointerClick(const PointerEvent& event) final;

  int _counter = 0;
};

}  // namespace Ovanta::UI
