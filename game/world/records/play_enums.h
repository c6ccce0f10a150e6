/// The small enumerations of play. Their numbers are those on the wire.
#pragma once

#include <boost/describe/enum.hpp>

namespace Ovanta::GamePlay {

enum class PlayerType { None = 0, Player = 1, Robot = 2 };
BOOST_DESCRIBE_ENUM(PlayerType, None, Player, Robot)

enum class GameOverReason { None = 0, Extinction = 1, SeasonOver = 2 };
BOOST_DESCRIBE_ENUM(GameOverReason, None, Extinction, SeasonOver)

/// Bits: a body with both kinds of mouth has 3, which has no name.
enum class DietType { None = 0, Vegetarian = 1, Carnivores = 2 };
BOOST_DESCRIBE_ENUM(DietType, None, Vegetarian, Carnivores)

}  // namespace Ovanta::GamePlay
