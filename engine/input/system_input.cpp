/*
 * Translates SDL's events into the engine's own and queues them in `Input`, and wraps SDL's
 * clipboard and text entry. `ForwardToInput` picks a helper by event type, and the helpers convert
 * positions from SDL's top left origin to the engine's bottom left one. The clipboard and text
 * entry first check whether SDL's video is running, so both can be called without a window.
 */
#include "engine/input/system_input.h"

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

#include <SDL.h>

#include "engine/core/service.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"

namespace Engine {
namespace {

const std::map<SDL_Keycode, Key> kKeys{
    {SDLK_a, Key::A},           {SDLK_s, Key::S},
    {SDLK_d, Key::D},           {SDLK_f, Key::F},
    {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},
    {SDLK_DELETE, Key::Delete}, {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape},
};

// How many text fields hold a handle from `BeginTextEntry` that is not yet disposed.
struct TextEntries {
  int open = 0;
};

/// Stands for the system's while there is no window.
struct OwnClipboard {
  std::string text;
};

bool HasWindow() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

void Send(InputEvent event) { Input::Instance().Send(std::move(event)); }

void MoveMouse(int x, int y) {
  const Screen& screen = Screen::Instance();
  // The half aims at the middle of the pixel. With a density of 2 and a screen 1000 high, a y of
  // 10 becomes 21 from the top and 979 from the bottom.
  const Vector2 fromTop = (Vector2(x, y) + 0.5F) * screen.PixelDensity();
  Send(MouseMoved{{fromTop.x, static_cast<float>(screen.Height()) - fromTop.y}});
}

void ForwardButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  // The position goes first: `Input` holds back what follows a press, so a move sent after it
  // would arrive a frame late and the press would be seen at the old place.
  MoveMouse(event.x, event.y);
  Send(MouseButtonChanged{event.state == SDL_PRESSED});
}

void ForwardFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
  // A touch pad moves the mouse, and a phone repeats its mouse as a finger.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT ||
      event.touchId == SDL_MOUSE_TOUCHID) {
    return;
  }
  // SDL gives fingers as fractions of the window from its top: a y of 0.25 on a screen 1000 high
  // becomes 750.
  Send(Touch{static_cast<int>(event.fingerId), phase,
             Vector2(event.x, 1 - event.y) * Vector2(Screen::Instance().Size())});
}

/// Also the older ones of Ctrl and Shift with Insert and Delete.
std::optional<Key> ShortcutOf(const SDL_Keysym& key) {
  if ((key.mod & (KMOD_CTRL | KMOD_GUI)) != 0) {
    switch (key.sym) {
      case SDLK_a:
        return Key::SelectAll;
      case SDLK_c:
      case SDLK_INSERT:
        return Key::Copy;
      case SDLK_x:
        return Key::Cut;
      case SDLK_v:
        return Key::Paste;
      // Other keys fall through to the checks for Shift and then to the plain keys, so Ctrl with S
      // still arrives as S.
      default:
        break;
    }
  }
  if ((key.mod & KMOD_SHIFT) != 0 && key.sym == SDLK_INSERT) return Key::Paste;
  if ((key.mod & KMOD_SHIFT) != 0 && key.sym == SDLK_DELETE) return Key::Cut;
  return std::nullopt;
}

void ForwardKey(const SDL_KeyboardEvent& event) {
  const bool down = event.state == SDL_PRESSED;
  if (const std::optional<Key> shortcut = ShortcutOf(event.keysym)) {
    Send(KeyChanged{*shortcut, down});
  } else if (const auto key = kKeys.find(event.keysym.sym); key != kKeys.end()) {
    Send(KeyChanged{key->second, down});
  }
}

}  // namespace

void ForwardToInput(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      // SDL also reports touches as a mouse. `Input` already lets the first finger act as one, so
      // these copies are dropped here and for the buttons below.
      if (event.motion.which != SDL_TOUCH_MOUSEID) MoveMouse(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID) ForwardButton(event.button);
      break;
    case SDL_MOUSEWHEEL:
      return Send(WheelTurned{kWheelNotch * Vector2(event.wheel.preciseX, event.wheel.preciseY)});
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) Send(MouseLeft{});
      break;
    case SDL_FINGERDOWN:
      return ForwardFinger(event.tfinger, TouchPhase::Began);
    case SDL_FINGERMOTION:
      return ForwardFinger(event.tfinger, TouchPhase::Moved);
    case SDL_FINGERUP:
      return ForwardFinger(event.tfinger, TouchPhase::Ended);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return ForwardKey(event.key);
    case SDL_TEXTINPUT:
      return Send(TextEntered{event.text.text});
    case SDL_TEXTEDITING:
      return Send(TextComposed{event.edit.text});
    default:
      break;
  }
}

std::string ClipboardText() {
  if (!HasWindow()) return Service<OwnClipboard>().text;
  // SDL allocates this text and the caller has to release it with `SDL_free`.
  const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void SetClipboardText(const std::string& text) {
  if (!HasWindow()) {
    Service<OwnClipboard>().text = text;
  } else if (SDL_SetClipboardText(text.c_str()) != 0) {
    throw std::runtime_error(std::string("The text could not be copied: ") + SDL_GetError());
  }
}

Disposable BeginTextEntry(const Rect& field) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return {};
  const Screen& screen = Screen::Instance();
  // The upper edge of the field is its largest y here but its smallest for SDL: on a screen 1000
  // high, a field from 200 to 260 starts 740 from the top.
  const Vector2 fromTop(field.x, static_cast<float>(screen.Height()) - field.Max().y);
  // SDL expects window units, so pixels are divided by the density, the reverse of `MoveMouse`.
  const Vector2Int corner = fromTop / screen.PixelDensity();
  const Vector2Int size = field.Size() / screen.PixelDensity();
  const SDL_Rect area{corner.x, corner.y, size.x, size.y};
  SDL_SetTextInputRect(&area);
  SDL_StartTextInput();
  // The next field begins before the last one has ended.
  ++Service<TextEntries>().open;
  return Disposable([] {
    // When the player goes from one field to the next, the count runs 1, 2, 1 and the keyboard
    // stays up; only at 0 does it close. Video is checked again because it may have been shut down
    // since the handle was made.
    if (--Service<TextEntries>().open == 0 && SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_StopTextInput();
  });
}

}  // namespace Engine
