/*
 * Registers the relay's events under the names that templates use to wire them. The calls come
 * from the overrides in the class, each passing its PointerEvent on.
 */
#include "engine/ui/pointer_relay.h"

#include "engine/reflect/type_builder.h"

namespace Engine {

void PointerRelay::Describe(TypeBuilder<PointerRelay>& type) {
  type.Base<Component>()
      .Field("onEnter", &PointerRelay::onEnter)
      .Field("onExit", &PointerRelay::onExit)
      .Field("onDown", &PointerRelay::onDown)
      .Field("onUp", &PointerRelay::onUp)
      .Field("onClick", &PointerRelay::onClick)
      .Field("onBeginDrag", &PointerRelay::onBeginDrag)
      .Field("onDrag", &PointerRelay::onDrag)
      .Field("onEndDrag", &PointerRelay::onEndDrag);
}

}  // namespace Engine
