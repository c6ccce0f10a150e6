#include "game/body/attach/attach_pointer.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene_object.h"
#include "game/body/attach/attach_entry.h"

namespace Ovanta::Body {

void AttachPointer::OnMouseDown() {
  _pressedAt = Input::Instance().MousePosition();
  _isDragging = false;
}

void AttachPointer::OnMouseDrag() {
  constexpr float kSlack = 0.01F;  // Of the screen's height.
  const float travelled = glm::distance(_pressedAt, Input::Instance().MousePosition());
  if (travelled > kSlack * static_cast<float>(Screen::Instance().Height())) {
    const Ref<AttachEntry> entry = GetComponent<AttachEntry>();
    // What is in the player's hand can be scaled, and the body's handles give way to it.
    if (!std::exchange(_isDragging, true)) Selection::Select(entry);
    entry->MouseDrag(_pressedAt);
  }
}

}  // namespace Ovanta::Body
