/// How fast the server runs a season's world, which the client needs to read a frame's number as a
/// moment of the season.
#pragma once

namespace Ovanta::Config {

/// The world's frames a second.
inline constexpr int kWorldFramesPerSecond = 30;

}  // namespace Ovanta::Config
