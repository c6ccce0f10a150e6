/// What the game asks of the process that runs it, and what the process tells the game.
#pragma once

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace Engine {

enum class ScreenSleep { SystemSetting, Never };

class Application {
 public:
  static Application& Instance() { return Service<Application>(); }

  /// Raised after the components' `OnApplicationPause` and `OnApplicationQuit`.
  Event<bool> OnPause;
  Event<> OnQuit;

  int targetFrameRate = 30;
  ScreenSleep screenSleep = ScreenSleep::SystemSetting;

  /// Ends the loop after the current frame.
  void Quit() { _quitRequested = true; }
  bool IsQuitRequested() const { return _quitRequested; }

  /// True from the quit notification on, while everything is being destroyed.
  bool IsQuitting() const { return _quitting; }

  void NotifyPause(bool paused);
  /// Only the first call notifies.
  void NotifyQuit();

 private:
  bool _quitRequested = false;
  bool _quitting = false;
};

}  // namespace Engine
