/// Turns the pointer's state into events for the UI and the colliders, at the start of each frame.
#pragma once

#include <vector>

#include "engine/core/service.h"
#include "engine/ui/collider_pointer.h"
#include "engine/ui/pointer_events.h"

namespace Engine {

class Graphic;

class EventSystem {
 public:
  static EventSystem& Instance() { return Service<EventSystem>(); }

  EventSystem();

  /// The topmost graphic that takes the pointer at a point of the screen, if any.
  static Ref<Graphic> Raycast(Vector2 screen);

  /// Whether the latest press, held or over, began on a graphic that takes the pointer.
  bool PressBeganOnUi() const { return _pressBeganOnUi; }

 private:
  void Update();
  void Hover(const Ref<SceneObject>& under);
  void Press(const Ref<SceneObject>& under);
  void Drag();
  void Release(const Ref<SceneObject>& under);

  PointerEvent _event;
  /// The object under the pointer, and those above it.
  std::vector<Ref<SceneObject>> _hovered;
  Ref<SceneObject> _pressed;
  Ref<SceneObject> _clicked;
  Ref<SceneObject> _dragged;
  bool _dragging = false;
  bool _pressBeganOnUi = false;
  ColliderPointer _colliders;
  CompositeDisposable _steps;
};

}  // namespace Engine
