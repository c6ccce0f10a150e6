/// Compresses a track.
#pragma once

#include <string>

#include "tools/synthesiser/track.h"

namespace Synthesiser {

/// The content of an Ogg Vorbis file; the same track always gives the same bytes.
std::string EncodeOgg(const Track& track);

}  // namespace Synthesiser
