/// Makes the game's screens and their widgets known to templates.
#pragma once

namespace Ovanta::UI {

void RegisterFlowTypes();

}  // namespace Ovanta::UI
