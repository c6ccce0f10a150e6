/*
 * Casts the object's transform to a RectTransform on each call, throwing if it is another kind.
 */
#include "engine/ui/ui_element.h"

namespace Engine {

RectTransform& UiElement::GetRectTransform() const {
  auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
  if (rect == nullptr) throw std::logic_error(ToString() + " needs a RectTransform");
  return *rect;
}

}  // namespace Engine
