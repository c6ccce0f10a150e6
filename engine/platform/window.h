/// The game's window and its OpenGL ES context.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/disposable.h"
#include "engine/render/bitmap.h"

struct SDL_Window;
struct SDL_WindowEvent;

namespace Engine {

struct WindowOptions {
  std::string title;
  /// By default the screen's default size, or as much of it as the display has room for.
  std::optional<Vector2Int> size;
  /// Draws into memory, and needs no display.
  bool offscreen = false;
};

/// Made after the `Runtime`, one at a time. While it lives, every frame is drawn into it.
class Window {
 public:
  /// Throws when there is no display, or no OpenGL ES 3.
  explicit Window(const WindowOptions& options);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// Passes on what the system has sent since the last call. For use between frames.
  void PumpEvents();
  /// Shows what the last frame drew.
  void Present();

  /// Frames that nobody looks at need not be drawn.
  void SetDrawing(bool drawing) { _drawing = drawing; }
  /// Draws the scene as it is now, and reads it back.
  Bitmap Capture();

 private:
  void Open(const WindowOptions& options);
  void OnWindowEvent(const SDL_WindowEvent& event);
  void MeasureScreen();
  void SetPaused(bool paused);

  ScopedDisposable _video;
  std::shared_ptr<SDL_Window> _window;
  std::shared_ptr<void> _context;
  ScopedDisposable _drawStep;
  bool _drawing = true;
  bool _paused = false;
};

}  // namespace Engine
