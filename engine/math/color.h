/// Colours as they appear on screen, with straight (not premultiplied) opacity.
#pragma once

#include <optional>
#include <string_view>

namespace Engine {

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    // Maps 0 to 0 and 255 to 1. Nothing is clamped, so 510 would give 2.
    const auto unit = [](int byte) { return static_cast<float>(byte) / 255; };
    return {unit(r), unit(g), unit(b), unit(a)};
  }

  /// Reads "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> Parse(std::string_view text);

  // Keeps the other channels, so a colour can fade to `WithAlpha(0)` without darkening on the way,
  // as it would towards `kClear`.
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  // The operators treat alpha like the other channels and clamp nothing: `kWhite + kWhite` is 2
  // throughout, and `kWhite * 0.5F` is also half transparent.
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace Engine
