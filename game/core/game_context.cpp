#include "game/core/game_context.h"

namespace Ovanta {

void GameContext::Clean(CleanFlag) {}

}  // namespace Ovanta
