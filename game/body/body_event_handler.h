/// Passes on the events of the body's animation clips.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Ovanta::Body {

/// Sits beside the animator.
class BodyEventHandler final : public Component {
 public:
  static void Describe(TypeBuilder<BodyEventHandler>& type);

  void OnEvent(const std::string& eventKey) const { onEvent(eventKey); }

  Event<std::string> onEvent;
};

}  // namespace Ovanta::Body
