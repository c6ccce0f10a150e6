/*
 * Counts clicks and raises the event when the count reaches `clickTimes`: with 3, at the third,
 * sixth and ninth click.
 */
#include "game/flow/widgets/click_trigger.h"

#include "engine/reflect/type_builder.h"

namespace Ovanta::UI {

void ClickTrigger::Describe(TypeBuilder<ClickTrigger>& type) {
  type.Base<Component>()
      .Field("clickTimes", &ClickTrigger::clickTimes)
      .Field("onClickReached", &ClickTrigger::onClickReached);
}

void ClickTrigger::OnPointerClick(const PointerEvent&) {
  // A `clickTimes` of 1 or less raises it at every click.
  if (++_counter < clickTimes) return;
  onClickReached();
  _counter = 0;
}

}  // namespace Ovanta::UI
