/*
 * Describes objects for messages, and destroys them either through the scene's queue or at once.
 */
#include "engine/core/object.h"

#include "engine/scene/scene.h"

namespace Engine {

std::string Object::ToString() const {
  // A destroyed object is not asked for its name.
  return (IsDestroyed() ? "destroyed" : Name()) + " (" + GetType().FullName() + ")";
}

void Destroy(const Ref<Object>& object) {
  if (object) Scene::Instance().DestroyLater(object);
}

void DestroyImmediate(const Ref<Object>& object) {
  if (object) object->DestroyNow();
}

}  // namespace Engine
