/// Lets the player pick up the part beside it.
#pragma once

#include "engine/math/vector.h"
#include "engine/ui/collider_pointer.h"
#include "game/prelude.h"

namespace Ovanta::Body {

/// A press must travel a little before it is a drag, or a tap on a fin's tip would pull it off.
class AttachPointer final : public ColliderPointerHandler {
 public:
  void OnMouseDown() override;
  void OnMouseDrag() override;

 private:
  Vector2 _pressedAt;
  bool _isDragging = false;
};

}  // namespace Ovanta::Body
