/// Creatures that stand in a page of the camera canvas.
#pragma once

#include "game/body/body_controller.h"
#include "game/prelude.h"

namespace Ovanta::UI {

/// Stands `body` in front of `slot`, whose place and scale it keeps when the window is resized.
void StandIn(Transform& slot, Transform& body);

/// A play body that swims on the spot in front of `slot`. The caller recycles it.
Ref<Body::BodyController> StandBody(Transform& slot, GameMode mode,
                                    const Body::Metadata::SharedBody& metadata);

}  // namespace Ovanta::UI
