/// Lets a template wire handlers to the pointer events of an object.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace Engine {

///     "PointerRelay": { "onDrag": "OnDrag", "onClick": "OnClick" }
///
/// A handler takes a `const PointerEvent&`, or nothing. The relay takes every kind of event, so
/// none but enter and exit gets past it to the objects above.
class PointerRelay final : public Component,
                           public IPointerHoverHandler,
                           public IPointerDownHandler,
                           public IPointerClickHandler,
                           public IDragHandler {
 public:
  static void Describe(TypeBuilder<PointerRelay>& type);

  Event<PointerEvent> onEnter;
  Event<PointerEvent> onExit;
  Event<PointerEvent> onDown;
  Event<PointerEvent> onUp;
  Event<PointerEvent> onClick;
  Event<PointerEvent> onBeginDrag;
  Event<PointerEvent> onDrag;
  Event<PointerEvent> onEndDrag;

 private:
  void OnPointerEnter(const PointerEvent& event) override { onEnter(event); }
  void OnPointerExit(const PointerEvent& event) override { onExit(event); }
  void OnPointerDown(const PointerEvent& event) override { onDown(event); }
  void OnPointerUp(const PointerEvent& event) override { onUp(event); }
  void OnPointerClick(const PointerEvent& event) override { onClick(event); }
  void OnBeginDrag(const PointerEvent& event) override { onBeginDrag(event); }
  void OnDrag(const PointerEvent& event) override { onDrag(event); }
  void OnEndDrag(const PointerEvent& event) override { onEndDrag(event); }
};

}  // namespace Engine
