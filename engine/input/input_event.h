/// What the player does, as the window or a test reports it. Positions are pixels of the screen,
/// from its bottom left corner.
#pragma once

#include <string>
#include <variant>

#include "engine/math/vector.h"

namespace Engine {

/// The keys that anything listens to. The last four are the shortcuts of Ctrl (or Command) with A,
/// C, X and V, which stand for their own keys.
enum class Key {
  A,
  S,
  D,
  F,
  Left,
  Right,
  Home,
  End,
  Backspace,
  Delete,
  Enter,
  Escape,
  SelectAll,
  Copy,
  Cut,
  Paste
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct MouseMoved {
  Vector2 position;
};

/// The mouse has left the window.
struct MouseLeft {};

/// The primary button.
struct MouseButtonChanged {
  bool down = false;
};

/// How far one notch turns the wheel: little enough that a zoom takes several to double a size.
inline constexpr float kWheelNotch = 0.25F;

/// y is positive away from the player.
struct WheelTurned {
  Vector2 delta;
};

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 position;
};

/// A key that is held goes down again and again.
struct KeyChanged {
  Key key = Key::A;
  bool down = false;
};

/// Typed, pasted, or confirmed in an input method.
struct TextEntered {
  std::string text;
};

/// What an input method shows while the player is still choosing; empty when that is over.
struct TextComposed {
  std::string text;
};

using InputEvent = std::variant<MouseMoved, MouseLeft, MouseButtonChanged, WheelTurned, Touch,
                                KeyChanged, TextEntered, TextComposed>;

}  // namespace Engine
