/*
 * Owns the SDL window and its OpenGL ES context, and links them to the game. The constructor
 * starts video, opens the window, creates the context, measures the screen and schedules drawing,
 * each step resting on those before it. From then on `PumpEvents` passes events to input and
 * reacts to quitting, resizing and pausing, and `Present` shows what the draw phase produced. Size
 * changes reach the game through `Screen`, pauses through `Application`. Failures during the start
 * are thrown as exceptions.
 */
#include "engine/platform/window.h"

#include <stdexcept>

#include <SDL.h>

#include "engine/core/application.h"
#include "engine/core/schedule.h"
#include "engine/input/system_input.h"
#include "engine/platform/screen.h"
#include "engine/render/frame.h"
#include "engine/render/gl/render_target.h"

#ifdef __has_feature
#if __has_feature(address_sanitizer)
#define OVANTA_CHECKS_LEAKS
#include <sanitizer/lsan_interface.h>
#endif
#endif

namespace Engine {
namespace {

constexpr Vector2Int kSmallestSize{180, 180};
/// Leaves room for the title bar.
constexpr float kMostOfDisplay = 0.92F;

[[noreturn]] void Fail(const std::string& what) {
  // SDL keeps only its latest error, so this must be called before any other SDL function can
  // replace it.
  throw std::runtime_error(what + ": " + SDL_GetError());
}

Disposable StartVideo(bool offscreen) {
  // Leaves SIGINT and SIGTERM to the program's own handlers, such as those of `CatchQuitSignals`.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The click that brings the window to the front also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Drops a driver chosen for an earlier window, going back to the environment's choice if there
  // is one.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
#ifdef SDL_VIDEO_DRIVER_WAYLAND
  // Wayland cannot work without this folder, and merely trying it would print a complaint.
  if (SDL_getenv("XDG_RUNTIME_DIR") == nullptr) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
#endif
  // The override priority is needed to win over a driver named in the environment.
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
  return Disposable([] { SDL_QuitSubSystem(SDL_INIT_VIDEO); });
}

/// Where it finds no display SDL settles for a driver that shows nothing.
bool FellBackToNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  // A driver that was asked for by name is no fallback, so an offscreen window passes this test.
  return (driver == "offscreen" || driver == "dummy") && (wanted == nullptr || driver != wanted);
}

Vector2Int FittingSize() {
  SDL_Rect room{};
  if (SDL_GetDisplayUsableBounds(0, &room) != 0) return Screen::kDefaultSize;
  const Vector2 size = Screen::kDefaultSize;
  // The tighter side decides, and 1 keeps the window from growing beyond its default size. With
  // 1366 by 768 usable, the factors are about 2.33 and 0.736, which makes 540 by 960 into 397 by
  // 706.
  const Vector2 fit = Vector2(room.w, room.h) * kMostOfDisplay / size;
  return size * std::min({fit.x, fit.y, 1.0F});
}

}  // namespace

Window::Window(const WindowOptions& options) {
#ifdef OVANTA_CHECKS_LEAKS
  // Graphics drivers never free some of what they allocate when they start.
  const __lsan::ScopedDisabler driverStart;
#endif
  _video = StartVideo(options.offscreen);
  if (FellBackToNoDisplay()) throw std::runtime_error("There is no display to open a window on");
  Open(options);
  // SDL also makes the new context current, which setting the swap interval below relies on.
  _context = {SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext};
  if (!_context) Fail("OpenGL ES 3.0 is not available");
  // Waiting for the display's refresh avoids tearing; the loop does the pacing.
  SDL_GL_SetSwapInterval(1);
  // Until a field asks for text, the keys are not an input method's to take.
  SDL_StopTextInput();
  Gl::BeginContext();
  MeasureScreen();
  _drawStep = Schedule(Phase::Draw, [this] {
    // `Present` swaps under the same condition, so that a buffer without a new frame is not shown.
    if (_drawing && !_paused) DrawFrame();
    return true;
  });
}

// The body of a destructor runs before members are destroyed, so the context still exists here.
Window::~Window() { Gl::EndContext(); }

void Window::Open(const WindowOptions& options) {
  const Vector2Int size =
      options.size.value_or(options.offscreen ? Screen::kDefaultSize : FittingSize());
  // SDL reads these attributes when it creates the window, so they have to be set beforehand.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  // If no window can be had with multisampling, a second attempt does without it.
  for (const int samples : {Gl::kSamples, 0}) {
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    SDL_Window* window = SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) continue;
    _window = {window, SDL_DestroyWindow};
    // A window that was asked for smaller than the usual minimum keeps its size: 100 by 300 gets a
    // minimum of 100 by 180.
    const Vector2Int smallest = glm::min(size, kSmallestSize);
    SDL_SetWindowMinimumSize(window, smallest.x, smallest.y);
    return;
  }
  Fail("Cannot open a window");
}

void Window::PumpEvents() {
  // Empties the queue, so that the frame that follows sees all input that has arrived.
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    ForwardToInput(event);
    switch (event.type) {
      case SDL_QUIT:
        Application::Instance().Quit();
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        SetPaused(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        SetPaused(false);
        break;
      case SDL_WINDOWEVENT:
        OnWindowEvent(event.window);
        break;
      default:
        break;
    }
  }
  // Applied at every call, so a change of the setting takes effect without a notification.
  if (Application::Instance().screenSleep == ScreenSleep::Never) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

void Window::OnWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    // Moving to another display can change the pixel density even where the window's size stays
    // the same.
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      MeasureScreen();
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      SetPaused(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    // A minimised window may come back maximised, so both events end the pause.
    case SDL_WINDOWEVENT_MAXIMIZED:
      SetPaused(false);
      break;
    default:
      break;
  }
}

void Window::Present() {
  if (_drawing && !_paused) SDL_GL_SwapWindow(_window.get());
}

// Draws a frame of its own, even while paused or when the window is not being drawn.
Bitmap Window::Capture() {
  // Reading the window itself gives, on some drivers, only one sample of each pixel.
  const Gl::RenderTarget target(Screen::Instance().Size());
  DrawFrame();
  return target.Read();
}

void Window::MeasureScreen() {
  Vector2Int points;
  Vector2Int pixels;
  SDL_GetWindowSize(_window.get(), &points.x, &points.y);
  SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
  // Window size is in the window system's units and drawable size in pixels: 540 units across 1080
  // pixels give a density of 2.
  Screen::Instance().Resize(pixels, static_cast<float>(pixels.x) / static_cast<float>(points.x));
}

void Window::SetPaused(bool paused) {
  // Reports changes only, so minimising and then entering the background notifies the game once.
  if (std::exchange(_paused, paused) != paused) Application::Instance().NotifyPause(paused);
}

}  // namespace Engine
