/// The space that a part sweeps through on the body in the editor, and that a whole creature sweeps
/// as it swims on the spot, as in a card.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/math/vector.h"
#include "game/prelude.h"

namespace Ovanta::Body {

class BodyController;

/// The space that a part of that kind sweeps through in the editor, in its own space: its base and
/// all, where the box that the player picks it by leaves the base out. Each is the corners of its
/// outline as seen along the view, each corner with its own depth. It scales with the part, so it
/// is measured once for each kind; both are empty for a kind that has no template.
struct SweptShape {
  /// Through the motions that it plays while it lies there.
  std::vector<Vector3> resting;
  /// Those and the one with which it arrives, the bounce and its action at once.
  std::vector<Vector3> arriving;
  /// All that it draws while it lies there, with what it blows off, such as a spout's bubbles.
  std::vector<Vector3> drawn;
};
const SweptShape& MeasuredSweptShape(const std::string& attachType);

/// The lowest and highest x and y that a play creature reaches from its centre, across the screen's
/// plane, through the motions that it plays of itself as it swims on the spot: its strokes at its
/// speed, its turns either way and its frolic, with each part through its own. It is posed by hand
/// for it, and left for its animator to pose again. With a little to spare for the peaks between
/// the poses measured; low above high when it shows nothing.
std::pair<Vector2, Vector2> SweptExtent(BodyController& body);
/// The same, at `samples` times a cycle of its strokes and `samplesBeside` of its other motions
/// against each, with nothing to spare.
std::pair<Vector2, Vector2> SweptExtentSampled(BodyController& body, int samples,
                                               int samplesBeside);

}  // namespace Ovanta::Body
