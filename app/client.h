/// The whole game in a window.
#pragma once

#include <optional>

#include "app/command_line.h"
#include "engine/core/runtime.h"
#include "engine/platform/window.h"

namespace Ovanta::App {

class Client {
 public:
  /// Opens the data folder, the window and the scene. What it throws is worded for the player.
  explicit Client(const Options& options);

  /// Returns when the game quits, the window is closed or the process is told to end.
  void Run();

  Engine::Window& GetWindow() { return *_window; }

 private:
  Engine::ScopedDisposable _signals;
  Engine::Runtime _runtime;
  std::optional<Engine::Window> _window;
};

}  // namespace Ovanta::App
