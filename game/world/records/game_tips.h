/// The tips that are shown while the player waits.
#pragma once

#include <string>

namespace Ovanta::GamePlay::GameTips {

inline constexpr int kTipCount = 15;

/// In the player's language.
std::string GetRandom();

}  // namespace Ovanta::GamePlay::GameTips
