/// Names of two translated words, for new players and for robots.
#pragma once

#include <string>

namespace Ovanta::Util::BuiltinNickname {

inline constexpr int Phase1Count = 25;
inline constexpr int Phase2Count = 25;

/// The term of a word. Phases and indexes start at 1.
std::string GetPhaseKey(int phase, int index);
std::string Create(int phase1Index, int phase2Index);

std::string Random();
/// The same words for a seed on every device.
std::string Random(int seed);

}  // namespace Ovanta::Util::BuiltinNickname
