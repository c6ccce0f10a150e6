/// The colours in which players' names are written during play.
#pragma once

#include "engine/math/color.h"
#include "game/prelude.h"

namespace Ovanta::UI {

inline constexpr Color kLocalPlayerNameColor = Color::FromBytes(240, 113, 104);
inline constexpr Color kLeaderNameColor = Color::FromBytes(255, 235, 4);

}  // namespace Ovanta::UI
