/// Lets the game use the engine's names, and the toolkit's modules, bare.
#pragma once

#include "toolkit/prelude.h"

namespace Ovanta {
using namespace BrumelToolkit;
using namespace Engine;
}  // namespace Ovanta
