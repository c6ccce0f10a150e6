/*
 * Turns changes of a component's state into callbacks. Reconcile compares what should hold now
 * with what it last recorded and makes the calls for the difference; enabling and destruction both
 * go through it. Each flag is set before its callback, so a callback that leads back here finds
 * the new state and repeats nothing.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene.h"

namespace Engine {

void Component::Describe(TypeBuilder<Component>& type) {
  type.Base<Object>().Property("enabled", &Component::Enabled, &Component::SetEnabled);
}

SceneObject& Component::GetSceneObject() const {
  if (IsDestroyed() || _owner == nullptr) [[unlikely]] {
    throw DeadReferenceError("The component " + GetType().FullName() + " is not in the scene");
  }
  return *_owner;
}

Transform& Component::GetTransform() const { return GetSceneObject().GetTransform(); }

const std::string& Component::Name() const { return GetSceneObject().Name(); }

void Component::SetEnabled(bool enabled) {
  if (std::exchange(_enabled, enabled) != enabled) Reconcile();
}

void Component::DisposeOnDestroy(Disposable disposable) {
  _untilDestroyed.Add(std::move(disposable));
}

void Component::Reconcile() {
  const auto isActive = [this] {
    return !_dying && _owner != nullptr && _owner->ActiveInHierarchy();
  };
  if (!_awake && isActive()) {
    _awake = true;
    Log::Guarded([this] { OnWake(); });
  }
  // Worked out again after OnWake, which may have disabled the component or deactivated its
  // object.
  const bool running = _enabled && isActive();
  if (std::exchange(_running, running) == running) return;
  if (running) {
    Scene::Instance().Enlist(*this);
    Log::Guarded([this] { OnEnable(); });
  } else {
    Log::Guarded([this] { OnDisable(); });
  }
}

void Component::NotifyDestruction() {
  if (std::exchange(_dying, true)) return;
  // With `_dying` set the component no longer counts as active, so this can only stop it, and
  // OnDisable comes before OnDestroy.
  Reconcile();
  if (_awake) Log::Guarded([this] { OnDestroy(); });
  _untilDestroyed.Dispose();
}

void Component::DestroyNow() {
  if (_dying) return;
  if (this == &GetTransform()) throw std::logic_error("A transform ends only with its object");
  NotifyDestruction();
  // The callbacks may already have led to its destruction, and then there is nothing left to
  // release.
  if (!IsDestroyed()) _owner->Release(*this);
}

}  // namespace Engine
