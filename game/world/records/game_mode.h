#pragma once

#include <boost/describe/enum.hpp>

namespace Ovanta::GamePlay {

/// In survival a species breeds and evolves; in battle it keeps its first creatures and its body.
enum class GameMode { Survival = 1, Battle = 2 };
BOOST_DESCRIBE_ENUM(GameMode, Survival, Battle)

}  // namespace Ovanta::GamePlay

namespace Ovanta {
using GamePlay::GameMode;
}  // namespace Ovanta
