/*
 * Numbers the pairs of words from 0 to 25 * 25 - 1 = 624, so that a seed picks one number and a
 * search for a free name can step from it through the others.
 */
#include "game/core/text/builtin_nickname.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/localization/localization.h"
#include "game/prelude.h"

namespace Ovanta::Util::BuiltinNickname {

std::string GetPhaseKey(int phase, int index) {
  return fmt::format("randomname_phase{0}_{1}", phase, index);
}

std::string Create(int phase1Index, int phase2Index) {
  return Localization::Translate(GetPhaseKey(1, phase1Index)) +
         Localization::Translate(GetPhaseKey(2, phase2Index));
}

std::string Random() {
  const int first = Engine::Random::Range(1, Phase1Count + 1);
  return Create(first, Engine::Random::Range(1, Phase2Count + 1));
}

namespace {

/// The seed's two words, as an index of the pool from 0.
int PoolIndex(int seed) {
  // The first word is drawn in a statement of its own, since a seed gives the same pair everywhere
  // only if the order of the draws is fixed.
  SeededRandom random(seed);
  const int first = random.Next(1, Phase1Count + 1);
  // Words 3 and 7 give (3 - 1) * 25 + 7 - 1 = 56; `AtPoolIndex` turns it back with 56 / 25 + 1 = 3
  // and 56 % 25 + 1 = 7.
  return ((first - 1) * Phase2Count) + random.Next(1, Phase2Count + 1) - 1;
}

std::string AtPoolIndex(int index) {
  return Create((index / Phase2Count) + 1, (index % Phase2Count) + 1);
}

}  // namespace

std::string Random(int seed) { return AtPoolIndex(PoolIndex(seed)); }

std::string Untaken(int seed, const std::function<bool(const std::string&)>& isTaken) {
  constexpr int kPool = Phase1Count * Phase2Count;
  const int start = PoolIndex(seed);
  for (int step = 0; step < kPool; ++step) {
    // The remainder wraps from 624 to 0, so each pair is asked about at most once.
    std::string name = AtPoolIndex((start + step) % kPool);
    if (!isTaken(name)) return name;
  }
  return AtPoolIndex(start);
}

}  // namespace Ovanta::Util::BuiltinNickname
