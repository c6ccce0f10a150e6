/// The names of the game's input axes.
#pragma once

#include <string_view>

namespace Ovanta::InputAdapt::InputAxisType {

/// An amount for this frame alone: how far the wheel turned, or hundreds of pixels of a pinch.
inline constexpr std::string_view Zoom = "Zoom";

}  // namespace Ovanta::InputAdapt::InputAxisType
