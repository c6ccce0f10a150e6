/// The window system's side of input: its events, and its keyboard for entering text.
#pragma once

#include "engine/core/disposable.h"
#include "engine/math/shapes.h"

union SDL_Event;

namespace Engine {

/// Sends `Input` what the event means to it, if anything.
void ForwardToInput(const SDL_Event& event);

/// Turns on the input method or the on-screen keyboard, until the handle is disposed. They stay
/// clear of `field`, a rectangle of the screen. Does nothing without a window.
Disposable BeginTextEntry(const Rect& field);

}  // namespace Engine
