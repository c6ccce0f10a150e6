/// The pointer on the colliders of the world.
#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// The base of components that hear of the pointer on their object's collider, as the main camera
/// sees it. Only the nearest collider counts, and none while the UI has the pointer.
class ColliderPointerHandler : public Component {
 public:
  static void Describe(TypeBuilder<ColliderPointerHandler>& type) { type.Base<Component>(); }

  virtual void OnMouseEnter() {}
  /// In every frame while the pointer is over it.
  virtual void OnMouseOver() {}
  virtual void OnMouseExit() {}
  virtual void OnMouseDown() {}
  /// In every later frame while that press lasts, wherever the pointer is.
  virtual void OnMouseDrag() {}
  /// Just before `OnMouseUp`, when the press ends on the collider it began on.
  virtual void OnMouseUpAsButton() {}
  virtual void OnMouseUp() {}

 private:
  void OnEnable() final;
  void OnDisable() final;
};

/// The `EventSystem`'s part that makes those calls.
class ColliderPointer {
 public:
  /// `reachesWorld` is false while the UI has the pointer, or there is none.
  void Update(bool reachesWorld);

 private:
  Ref<SceneObject> _hovered;
  Ref<SceneObject> _pressed;
};

}  // namespace Engine
