/// The game's sounds.
#pragma once

#include <map>
#include <string>

#include "tools/synthesiser/track.h"

namespace Synthesiser {

/// By file name.
std::map<std::string, Track> Effects();

/// A calm loop.
Track Music();

}  // namespace Synthesiser
