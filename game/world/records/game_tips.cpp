/*
 * Builds a numbered key at random, counting from 1, and returns its translation.
 */
#include "game/world/records/game_tips.h"

#include "engine/core/random.h"
#include "engine/localization/localization.h"
#include "game/prelude.h"

namespace Ovanta::GamePlay {

std::string GameTips::GetRandom() {
  return Localization::Translate("game_tips_" + std::to_string(Random::Range(1, kTipCount + 1)));
}

}  // namespace Ovanta::GamePlay
