/*
 * Passes a pointer click on to `onClick`, unless the control is not interactable at that moment.
 */
#include "engine/ui/widgets/button.h"

#include "engine/reflect/type_builder.h"

namespace Engine {

void Button::Describe(TypeBuilder<Button>& type) {
  type.Base<Selectable>().Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) onClick();
}

}  // namespace Engine
