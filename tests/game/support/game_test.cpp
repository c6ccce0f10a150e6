/*
 * Registers the game's types before the scene loads, then runs one frame before the hub's
 * procedure jumps to None.
 */
#include "tests/game/support/game_test.h"

#include "engine/scene/scene.h"
#include "game/game_types.h"
#include "toolkit/fsm/procedure_state_machine.h"

namespace Testing {

using namespace Ovanta;

void StartHub(Runtime& runtime) {
  RegisterGameTypes();
  Scene::Instance().LoadNow("Game");
  runtime.Step(0);
  Game::Instance()->GameProcedureController().Jump(GameProcedure::None);
}

}  // namespace Testing
