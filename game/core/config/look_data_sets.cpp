/*
 * Describes the colour and pattern assets to the reflection system and finds their entries by id.
 * A lookup gives a result even when the set is empty or the id is unknown, because each set
 * carries a default.
 */
#include "game/core/config/look_data_sets.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"
#include "toolkit/assets/asset_path.h"

namespace Ovanta::Config {

using AssetManagement::AssetPathAttribute;

void ColorDataSet::Describe(TypeBuilder<ColorDataSet>& type) {
  type.Base<Asset>()
      .Attribute(AssetPathAttribute("Configs/ColorConfig"))
      .Field("defaultColor", &ColorDataSet::defaultColor)
      .Field("colors", &ColorDataSet::colors);
}

// Returns a copy, so the caller may change the scheme without touching the set.
Body::ColorScheme ColorDataSet::Find(std::string_view colorId) const {
  const auto found = std::ranges::find(colors, colorId, &Body::ColorScheme::colorId);
  return found != colors.end() ? *found : defaultColor;
}

void PatternDataSet::Describe(TypeBuilder<PatternDataSet>& type) {
  type.Base<Asset>()
      .Attribute(AssetPathAttribute("Configs/PatternConfig"))
      .Field("defaultPattern", &PatternDataSet::defaultPattern)
      .Field("patterns", &PatternDataSet::patterns);
}

Body::PatternScheme PatternDataSet::Find(std::string_view id) const {
  const auto found = std::ranges::find(patterns, id, &Body::PatternScheme::id);
  // The result does not tell a match from the default; compare its id where that matters.
  return found != patterns.end() ? *found : defaultPattern;
}

}  // namespace Ovanta::Config
