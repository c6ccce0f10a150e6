/*
 * Describes `FrameTicker` to the reflection system, with `Component` as its declared base.
 */
#include "game/net/session/frame_ticker.h"

#include "engine/reflect/type_builder.h"

namespace Ovanta::Network::Socket::Session {

void FrameTicker::Describe(TypeBuilder<FrameTicker>& type) { type.Base<Component>(); }

}  // namespace Ovanta::Network::Socket::Session
