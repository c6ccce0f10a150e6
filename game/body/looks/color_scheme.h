/// The two colours that a creature wears, from head to tail.
#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/reflect/type.h"

namespace Ovanta::Body {

struct ColorScheme {
  static void Describe(Engine::TypeBuilder<ColorScheme>& type);

  /// "FF0000-0000FF" for red to blue.
  static std::string CreateDefaultColorId(Engine::Color from, Engine::Color to);
  void Rename() { colorId = CreateDefaultColorId(from, to); }
  /// Names a scheme that has no id.
  void ValidateId();

  bool operator==(const ColorScheme&) const = default;

  std::string colorId;
  Engine::Color from;
  Engine::Color to;
};

}  // namespace Ovanta::Body
