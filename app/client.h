/// The whole game in a window.
#pragma once

#include <optional>

#include "app/command_line.h"
#include "engine/core/runtime.h"
#include "engine/platform/window.h"
#include "engine/web/https.h"

namespace Ovanta::App {

class Client {
 public:
  /// Opens the data folder, the window and the scene. What it throws is worded for the player.
  /// `stopsNameLookups` is whether the web library can end a lookup at once; it is the library's
  /// own answer but for a test, which tries what follows from either.
  explicit Client(const Options& options,
                  bool stopsNameLookups = Engine::Https::StopsNameLookups());

  /// Returns when the game quits, the window is closed or the process is told to end.
  void Run();

  Engine::Window& GetWindow() { return *_window; }

 private:
  Engine::ScopedDisposable _signals;
  Engine::Runtime _runtime;
  std::optional<Engine::Window> _window;
};

}  // namespace Ovanta::App
