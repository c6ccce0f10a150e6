/// The base of everything that gives a scene object its behaviour or its looks.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/core/disposable.h"
#include "engine/core/object.h"
#include "engine/tasks/cancellation.h"

namespace Engine {

class SceneObject;
class Transform;

enum class UpdateKind { Frame, Late, Fixed };

/// Once destroyed, a component that is still in memory keeps its own fields, and only its scene
/// state (object, transform, name) throws. What a callback throws is logged.
///
/// The lookups are defined in scene_object.h.
class Component : public Object {
 public:
  static void Describe(TypeBuilder<Component>& type);

  SceneObject& GetSceneObject() const;
  Transform& GetTransform() const;
  /// The scene object's.
  const std::string& Name() const final;

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Between `OnEnable` and `OnDisable`.
  bool IsActiveAndEnabled() const { return _running; }

  template <class T>
  Ref<T> GetComponent() const;

  void DisposeOnDestroy(Disposable disposable);

 protected:
  /// Once, when its object is first active, even if the component is not enabled. The template's
  /// values and references are in place.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  /// Once, before its first update.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only if it woke. The whole tree that is being destroyed can still be used.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Scene;
  friend class SceneObject;

  // These defaults take the component off the list, so that it costs nothing per frame.
  virtual void OnUpdate() { _wants[0] = false; }
  virtual void OnLateUpdate() { _wants[1] = false; }
  virtual void OnFixedUpdate() { _wants[2] = false; }

  /// Makes the callbacks that bring it in line with its flags and its object's.
  void Reconcile();
  void NotifyDestruction();
  void DestroyNow() override;

  SceneObject* _owner = nullptr;
  bool _enabled = true;
  bool _awake = false;
  bool _started = false;
  bool _running = false;
  bool _dying = false;
  /// Both by `UpdateKind`.
  std::array<bool, 3> _wants{true, true, true};
  std::array<bool, 3> _listed{};
  CompositeDisposable _untilDestroyed;
};

}  // namespace Engine
