#include "game/game_types.h"

#include "game/body/looks/look_types.h"
#include "toolkit/toolkit_types.h"

namespace Ovanta {

void RegisterGameTypes() {
  BrumelToolkit::RegisterToolkitTypes();
  Body::RegisterLookTypes();
}

}  // namespace Ovanta
