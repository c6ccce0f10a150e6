/// Tells when the renderer on its object comes into a camera's sight, and when it leaves.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Ovanta::Util {

class VisibleHandler final : public Component {
 public:
  static void Describe(TypeBuilder<VisibleHandler>& type);

  Event<> onVisible;
  Event<> onInvisible;

 private:
  void OnWake() override;
};

}  // namespace Ovanta::Util
