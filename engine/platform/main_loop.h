/// Running frames in real time.
#pragma once

#include "engine/core/disposable.h"

namespace Engine {

class Runtime;
class Window;

/// Until the handle is disposed, SIGINT and SIGTERM end the loop in place of the process. A second
/// signal of the same kind acts as usual, so that a game that hangs can still be stopped.
[[nodiscard]] Disposable CatchQuitSignals();

/// Steps at the application's target frame rate, sleeping in between, until it is asked to quit.
void RunMainLoop(Runtime& runtime, Window& window);

}  // namespace Engine
