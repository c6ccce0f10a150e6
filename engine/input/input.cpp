/*
 * Turns a queue of events into state that holds still for a frame. In each input phase
 * `BeginFrame` clears what lasted one frame, then passes events from the front of the queue to
 * `Apply` until `MustWait` holds one back. A finger that acts as the mouse goes through the same
 * pointer methods as the mouse itself.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/core/streams.h"

namespace Engine {

Input::Input() : _step(Every(Phase::Input, [this] { BeginFrame(); })) {}

bool Input::KeyWentUp(Key key) const {
  return std::ranges::any_of(_events, [key](const InputEvent& event) {
    const auto* change = std::get_if<KeyChanged>(&event);
    return change != nullptr && change->key == key && !change->down;
  });
}

void Input::BeginFrame() {
  _events.clear();
  _scrollDelta = {};
  _mouseChanged = false;
  // Must run before the ended touches are erased, while the front is still the finger that was the
  // mouse.
  if (_fingerIsMouse && _touches.front().phase == TouchPhase::Ended) {
    _fingerIsMouse = false;
    _pointerPresent = false;
  }
  std::erase_if(_touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : _touches) touch.phase = TouchPhase::Stationary;

  // Stops at the first event that has to wait, even if later ones could go ahead, which keeps
  // their order.
  for (; !_queue.empty() && !MustWait(_queue.front()); _queue.pop_front()) {
    Apply(_events.emplace_back(std::move(_queue.front())));
  }
}

bool Input::MustWait(const InputEvent& event) const {
  const auto* touch = std::get_if<Touch>(&event);
  if (touch == nullptr) return _mouseChanged;
  const auto known = std::ranges::find(_touches, touch->fingerId, &Touch::fingerId);
  if (known == _touches.end()) return MouseWentUp();
  // A tap queued all at once takes two frames: `Began` in the first, `Ended` in the second, once
  // the phase has been reset.
  return known->phase == TouchPhase::Began || known->phase == TouchPhase::Ended;
}

void Input::Apply(const InputEvent& event) {
  if (const auto* moved = std::get_if<MouseMoved>(&event)) {
    MovePointer(moved->position);
  } else if (std::holds_alternative<MouseLeft>(event)) {
    _pointerPresent = false;
  } else if (const auto* button = std::get_if<MouseButtonChanged>(&event)) {
    SetMouseHeld(button->down);
  } else if (const auto* wheel = std::get_if<WheelTurned>(&event)) {
    _scrollDelta += wheel->delta;
  } else if (const auto* touch = std::get_if<Touch>(&event)) {
    ApplyTouch(*touch);
  }
}

void Input::ApplyTouch(const Touch& touch) {
  auto known = std::ranges::find(_touches, touch.fingerId, &Touch::fingerId);
  if (known != _touches.end()) {
    *known = touch;
  } else if (touch.phase == TouchPhase::Began) {
    // Only a finger that lands on an empty screen becomes the mouse; one that remains after it
    // lifts does not take over.
    if (_touches.empty()) _fingerIsMouse = true;
    known = _touches.insert(known, touch);
  } else {
    return;
  }
  if (_fingerIsMouse && known == _touches.begin()) {
    MovePointer(touch.position);
    SetMouseHeld(touch.phase != TouchPhase::Ended);
  }
}

void Input::MovePointer(Vector2 position) {
  _mousePosition = position;
  _pointerPresent = true;
}

void Input::SetMouseHeld(bool held) {
  if (std::exchange(_mouseHeld, held) != held) _mouseChanged = true;
}

}  // namespace Engine
