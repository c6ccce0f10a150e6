/// Small operations on scene objects and vectors.
#pragma once

#include "engine/scene/scene_object.h"
#include "toolkit/events/disposable_unsubscriber.h"

namespace BrumelToolkit::EngineExtensions {

template <class T>
Ref<T> GetOrAddComponent(SceneObject& sceneObject) {
  const Ref<T> existing = sceneObject.GetComponent<T>();
  return existing ? existing : sceneObject.AddComponent<T>();
}

template <class T>
void RemoveComponent(const SceneObject& sceneObject) {
  Destroy(sceneObject.GetComponent<T>());
}

inline EventSystem::DisposableUnsubscriber GetDestroyDisposableHandler(
    Ref<SceneObject> sceneObject) {
  return EventSystem::DisposableUnsubscriber([sceneObject] { Destroy(sceneObject); });
}

template <glm::length_t N>
bool Approximately(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
  for (glm::length_t i = 0; i < N; ++i) {
    if (!Engine::Approximately(a[i], b[i])) return false;
  }
  return true;
}

}  // namespace BrumelToolkit::EngineExtensions
