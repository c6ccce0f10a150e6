/// The window system's side of input: its events, and its keyboard for entering text.
#pragma once

#include <string>

#include "engine/core/disposable.h"
#include "engine/math/shapes.h"

union SDL_Event;

namespace Engine {

/// Sends `Input` what the event means to it, if anything.
void ForwardToInput(const SDL_Event& event);

/// What was last copied, in this game or another program. Without a window the game keeps its own.
std::string ClipboardText();
void SetClipboardText(const std::string& text);

/// Turns on the input method or the on-screen keyboard, until the handle is disposed. They stay
/// clear of `field`, a rectangle of the screen. Does nothing without a window.
Disposable BeginTextEntry(const Rect& field);

}  // namespace Engine
