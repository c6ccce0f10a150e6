/*
 * Exposes `OnEvent` by name, so that animation clip events can reach the `onEvent` subscribers.
 */
#include "game/body/body_event_handler.h"

#include "engine/reflect/type_builder.h"

namespace Ovanta::Body {

void BodyEventHandler::Describe(TypeBuilder<BodyEventHandler>& type) {
  type.Base<Component>().Handler("OnEvent", &BodyEventHandler::OnEvent);
}

}  // namespace Ovanta::Body
