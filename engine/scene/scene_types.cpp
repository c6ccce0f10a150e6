/*
 * Registers scene objects and both transform classes with the type system.
 */
#include "engine/scene/scene_types.h"

#include "engine/scene/scene_object.h"

namespace Engine {

void RegisterSceneTypes() { RegisterTypes<SceneObject, Transform, RectTransform>(); }

}  // namespace Engine
