/*
 * Passes the scene name given to the `OpenScene` handler straight on to the scene loader;
 * templates refer to the handler by that name.
 */
#include "game/flow/debug/debug_scene_router.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene.h"

namespace Ovanta::GameDebug {

void DebugSceneRouter::Describe(TypeBuilder<DebugSceneRouter>& type) {
  type.Base<Component>().Handler("OpenScene", &DebugSceneRouter::OpenScene);
}

void DebugSceneRouter::OpenScene(const std::string& sceneName) const {
  Scene::Instance().Load(sceneName);
}

}  // namespace Ovanta::GameDebug
