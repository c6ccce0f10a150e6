/// The two colours that a creature wears, from head to tail.
#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/reflect/type.h"
#include "game/prelude.h"

namespace Ovanta::Body {

struct ColorScheme {
  static void Describe(TypeBuilder<ColorScheme>& type);

  /// "FF0000-0000FF" for red to blue.
  static std::string CreateDefaultColorId(Color from, Color to);
  void Rename() { colorId = CreateDefaultColorId(from, to); }
  /// Names a scheme that has no id.
  void ValidateId();

  bool operator==(const ColorScheme&) const = default;

  std::string colorId;
  Color from;
  Color to;
};

}  // namespace Ovanta::Body
