/// Makes the game's components and assets known to templates, and the toolkit's with them.
#pragma once

namespace Ovanta {

void RegisterGameTypes();

}  // namespace Ovanta
