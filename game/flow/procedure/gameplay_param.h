/// How the player entered the current season.
#pragma once

#include <memory>

#include "game/world/records/game_mode.h"

namespace Ovanta::Body::Metadata {
class BodyMetadata;
}

namespace Ovanta::Procedure {

enum class JoinType { FirstJoin = 0, Rejoin = 1 };

struct GameplayParam {
  GameMode mode{};
  JoinType joinType = JoinType::FirstJoin;
  /// Null on a rejoin.
  std::shared_ptr<const Body::Metadata::BodyMetadata> startupBiologyBody;
  /// The position of the chosen DNA budget, from 1; 0 on a rejoin.
  int initDnaLevel = 0;
};

}  // namespace Ovanta::Procedure
