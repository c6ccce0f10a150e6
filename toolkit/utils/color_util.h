/// Colours in text.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "toolkit/prelude.h"

namespace BrumelToolkit::Utils::ColorUtil {

/// "RRGGBB".
inline std::string Hexadecimal(Color color) {
  // Clamped first, as a channel of 2 would give 510, which takes three hex digits. 0.5 becomes
  // 127.5, rounds to 128 and prints as "80".
  const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
  // Alpha is dropped.
  return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

// The code is passed without its "#", which the format adds.
template <class T>
std::string WrapRichTextColorTag(const T& str, std::string_view hexColorCode) {
  return fmt::format("<color=#{0}>{1}</color>", hexColorCode, str);
}

template <class T>
std::string WrapRichTextColorTag(const T& str, Color color) {
  return WrapRichTextColorTag(str, Hexadecimal(color));
}

}  // namespace BrumelToolkit::Utils::ColorUtil
