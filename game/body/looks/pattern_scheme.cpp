/*
 * Ties a pattern's id and texture to the keys under which they are described.
 */
#include "game/body/looks/pattern_scheme.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/texture.h"

namespace Ovanta::Body {

void PatternScheme::Describe(TypeBuilder<PatternScheme>& type) {
  type.Field("id", &PatternScheme::id).Field("patternTexture", &PatternScheme::patternTexture);
}

}  // namespace Ovanta::Body
