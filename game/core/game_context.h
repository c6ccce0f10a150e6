/// The game's services, and the parameters of the current play.
#pragma once

#include "game/flow/procedure/gameplay_param.h"
#include "game/prelude.h"
#include "toolkit/ioc/container_extensions.h"

namespace Ovanta {

/// The caches that `GameContext::Clean` can empty.
enum class CleanFlag {
  None = 0,
  FrameCache = 1,
  GameData = 2,
  AccountData = 4,
  SeasonData = 8,
  All = -1,
};

constexpr CleanFlag operator|(CleanFlag a, CleanFlag b) {
  return static_cast<CleanFlag>(static_cast<int>(a) | static_cast<int>(b));
}

class GameContext final : public IOC::Container {
 public:
  /// Of the season joined last. Cleaning leaves it alone.
  Procedure::GameplayParam gameplayParam;

  void Clean(CleanFlag flag);
};

}  // namespace Ovanta
