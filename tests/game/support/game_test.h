/// Fixtures that start the hub in the real game scene.
#pragma once

#include "game/core/game.h"
#include "tests/support/window_test.h"

namespace Testing {

/// Loads the game scene and lets the hub start, then stops the flow and closes what it opened, so
/// that a test has all the services and an empty screen. Needs a running `Runtime`.
void StartHub(Engine::Runtime& runtime);

/// Without a window.
class GameTest : public EngineTest {
 protected:
  GameTest() { StartHub(*runtime); }
};

/// With an offscreen one.
class GameWindowTest : public WindowTest {
 protected:
  explicit GameWindowTest(Engine::Vector2Int size = {540, 960}) : WindowTest(size) {
    StartHub(*runtime);
  }
};

}  // namespace Testing
