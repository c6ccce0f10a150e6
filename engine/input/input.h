/// The state of the mouse, the keys and the touch screen in the current frame.
#pragma once

#include <deque>
#include <span>
#include <vector>

#include "engine/core/disposable.h"
#include "engine/core/service.h"
#include "engine/input/input_event.h"

namespace Engine {

/// Nothing here is filtered by the UI; see `EventSystem::PressBeganOnUi`. The first finger on the
/// screen also acts as the mouse.
class Input {
 public:
  static Input& Instance() { return Service<Input>(); }

  Input();

  /// Takes effect at the start of the next frame. What follows a press or a release of the same
  /// pointer waits for the frame after, so that each is seen, and seen where it happened.
  void Send(InputEvent event) { _queue.push_back(std::move(event)); }
  bool HasPendingEvents() const { return !_queue.empty(); }

  Vector2 MousePosition() const { return _mousePosition; }
  /// False while the mouse is outside the window, and from the frame after a finger has lifted.
  bool IsPointerPresent() const { return _pointerPresent; }
  bool IsMouseHeld() const { return _mouseHeld; }
  bool MouseWentDown() const { return _mouseChanged && _mouseHeld; }
  bool MouseWentUp() const { return _mouseChanged && !_mouseHeld; }
  Vector2 ScrollDelta() const { return _scrollDelta; }

  /// In the order in which they began. One that has ended is listed for that frame.
  std::span<const Touch> Touches() const { return _touches; }

  bool KeyWentUp(Key key) const;

  /// This frame's events in their order, for those who follow typing.
  std::span<const InputEvent> Events() const { return _events; }

 private:
  void BeginFrame();
  bool MustWait(const InputEvent& event) const;
  void Apply(const InputEvent& event);
  void ApplyTouch(const Touch& touch);
  void MovePointer(Vector2 position);
  void SetMouseHeld(bool held);

  std::deque<InputEvent> _queue;
  std::vector<InputEvent> _events;
  Vector2 _mousePosition;
  Vector2 _scrollDelta;
  bool _pointerPresent = false;
  bool _mouseHeld = false;
  bool _mouseChanged = false;
  std::vector<Touch> _touches;
  /// Whether the first of the touches is the one that acts as the mouse.
  bool _fingerIsMouse = false;
  ScopedDisposable _step;
};

}  // namespace Engine
