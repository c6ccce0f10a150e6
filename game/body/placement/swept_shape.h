/// The space that a part sweeps through on the body in the editor.
#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "game/prelude.h"

namespace Ovanta::Body {

/// The space that a part of that kind sweeps through in the editor, in its own space: its base and
/// all, where the box that the player picks it by leaves the base out. Each is the corners of its
/// outline as seen along the view, each corner with its own depth. It scales with the part, so it
/// is measured once for each kind; both are empty for a kind that has no template.
struct SweptShape {
  /// Through the motions that it plays while it lies there.
  std::vector<Vector3> resting;
  /// Those and the one with which it arrives, the bounce and its action at once.
  std::vector<Vector3> arriving;
};
const SweptShape& MeasuredSweptShape(const std::string& attachType);

}  // namespace Ovanta::Body
