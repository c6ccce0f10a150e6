/// Names of two translated words, for new players and for robots.
#pragma once

#include <functional>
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
/// The seed's name, or, when `isTaken` says that somebody bears it, the next in the pool that
/// nobody does. The seed's name when every name is taken.
std::string Untaken(int seed, const std::function<bool(const std::string&)>& isTaken);

}  // namespace Ovanta::Util::BuiltinNickname
