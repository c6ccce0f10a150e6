#include "game/body/looks/color_scheme.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/reflect/type_builder.h"

namespace Ovanta::Body {
namespace {

std::string Hexadecimal(Color color) {
  const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace

void ColorScheme::Describe(TypeBuilder<ColorScheme>& type) {
  type.Field("colorId", &ColorScheme::colorId)
      .Field("from", &ColorScheme::from)
      .Field("to", &ColorScheme::to);
}

std::string ColorScheme::CreateDefaultColorId(Color from, Color to) {
  return Hexadecimal(from) + "-" + Hexadecimal(to);
}

void ColorScheme::ValidateId() {
  if (colorId.empty()) Rename();
}

}  // namespace Ovanta::Body
