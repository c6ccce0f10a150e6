/*
 * Stores a colour pair and derives its id from the two colours, first `from`, then `to`.
 */
#include "game/body/looks/color_scheme.h"

#include "engine/reflect/type_builder.h"
#include "toolkit/utils/color_util.h"

namespace Ovanta::Body {

void ColorScheme::Describe(TypeBuilder<ColorScheme>& type) {
  type.Field("colorId", &ColorScheme::colorId)
      .Field("from", &ColorScheme::from)
      .Field("to", &ColorScheme::to);
}

std::string ColorScheme::CreateDefaultColorId(Color from, Color to) {
  return Utils::ColorUtil::Hexadecimal(from) + "-" + Utils::ColorUtil::Hexadecimal(to);
}

// An id that is already there stays, even if it does not match the colours.
void ColorScheme::ValidateId() {
  if (colorId.empty()) Rename();
}

}  // namespace Ovanta::Body
