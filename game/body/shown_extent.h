/// How far a creature, or any part of it, reaches across the screen's plane.
#pragma once

#include <utility>
#include <vector>

#include "engine/render/renderer.h"
#include "game/prelude.h"

namespace Ovanta::Body {

/// The lowest and highest x and y that the drawn renderers reach, from `centre`. By their vertices,
/// since the boxes around a turned or skinned mesh reach well beyond it. Low above high when
/// nothing is drawn.
std::pair<Vector2, Vector2> ShownExtent(const std::vector<Ref<Renderer>>& renderers,
                                        Vector2 centre);

}  // namespace Ovanta::Body
