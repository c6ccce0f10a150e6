/// How far a creature, or any part of it, reaches across the screen's plane.
#pragma once

#include <optional>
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

/// How to draw a creature that shows `extent` from its centre so that it keeps within a room of
/// size `room`, with what it shows centred there.
struct Fit {
  /// What to multiply its present scale by: the largest that fits, and never above `most`.
  float scale = 1;
  /// From the room's centre to where the creature's centre then goes.
  Vector2 shift{0};
};
/// Nothing when the creature shows nothing.
std::optional<Fit> FitInto(const std::pair<Vector2, Vector2>& extent, Vector2 room, float most);

}  // namespace Ovanta::Body
