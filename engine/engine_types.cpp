#include "engine/engine_types.h"

#include "engine/scene/scene_types.h"

namespace Engine {

void RegisterEngineTypes() {
  // One line for each folder.
  RegisterSceneTypes();
}

}  // namespace Engine
