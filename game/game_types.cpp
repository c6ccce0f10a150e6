#include "game/game_types.h"

#include "toolkit/toolkit_types.h"

namespace Ovanta {

void RegisterGameTypes() { BrumelToolkit::RegisterToolkitTypes(); }

}  // namespace Ovanta
