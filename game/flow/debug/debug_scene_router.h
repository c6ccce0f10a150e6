/// Lets a button open another scene.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Ovanta::GameDebug {

class DebugSceneRouter final : public Component {
 public:
  static void Describe(TypeBuilder<DebugSceneRouter>& type);

  void OpenScene(const std::string& sceneName) const;
};

}  // namespace Ovanta::GameDebug
