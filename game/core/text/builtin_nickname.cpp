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

std::string Random(int seed) {
  SeededRandom random(seed);
  const int first = random.Next(1, Phase1Count + 1);
  return Create(first, random.Next(1, Phase2Count + 1));
}

}  // namespace Ovanta::Util::BuiltinNickname
