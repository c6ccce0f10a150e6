/// The built-in colours and patterns that a creature can wear.
#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "game/body/looks/color_scheme.h"
#include "game/body/looks/pattern_scheme.h"
#include "game/prelude.h"

namespace Ovanta::Config {

/// Robots draw from both sets by position, so changing their lists changes every robot's looks.
class ColorDataSet final : public Asset {
 public:
  static void Describe(TypeBuilder<ColorDataSet>& type);

  /// The first with that id, or else the default.
  Body::ColorScheme Find(std::string_view colorId) const;

  Body::ColorScheme defaultColor;
  std::vector<Body::ColorScheme> colors;  ///< In display order.
};

class PatternDataSet final : public Asset {
 public:
  static void Describe(TypeBuilder<PatternDataSet>& type);

  /// The first with that id, or else the default.
  Body::PatternScheme Find(std::string_view id) const;

  Body::PatternScheme defaultPattern;
  std::vector<Body::PatternScheme> patterns;  ///< In display order.
};

}  // namespace Ovanta::Config
