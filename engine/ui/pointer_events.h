/// What components implement to hear of the pointer. An event starts at the topmost graphic under
/// the pointer, and goes to the nearest object at or above it that has an enabled handler.
#pragma once

#include "engine/math/vector.h"

namespace Engine {

/// In pixels of the screen.
struct PointerEvent {
  Vector2 position;
  Vector2 pressPosition;
  /// Since the last frame.
  Vector2 delta;
};

/// Unlike the others, these reach every object from the graphic upwards.
class IPointerHoverHandler {
 public:
  virtual ~IPointerHoverHandler() = default;
  virtual void OnPointerEnter(const PointerEvent& event) = 0;
  virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
  /// The end of that press, wherever the pointer is.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  /// A press and its release on the same object, unless another object was dragged in between.
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  /// Once the pressed pointer has moved a few pixels.
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  /// In every frame of the drag in which it moves.
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

}  // namespace Engine
