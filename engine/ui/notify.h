/// Calling the handlers on a scene object, for those who deliver pointer events.
#pragma once

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Calls `method` of each enabled `T` on `object`, if that still exists, and logs what they throw.
template <class T, class... Args>
void Notify(const Ref<SceneObject>& object, void (T::*method)(const Args&...),
            const Args&... args) {
  if (!object) return;
  for (const Ref<T>& handler : object->GetComponents<T>()) {
    if (!handler || !handler.template As<Component>()->IsActiveAndEnabled()) continue;
    Log::Guarded([&] { ((*handler).*method)(args...); });
  }
}

}  // namespace Engine
