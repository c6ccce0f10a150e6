/// What a creature, or any part of it, shows, and how far it reaches across the screen's plane.
#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/renderer.h"
#include "game/prelude.h"

namespace Ovanta::Body {

/// Whether what a part blows off counts, such as a spout's bubbles: they are drawn, but drift away
/// and are no longer the part.
enum class BlownOff { Counted, LeftOut };

/// Each vertex that the renderers draw, in the world, as they are posed now. A renderer draws when
/// it is switched on and so is its object and every one above it, in a scene or in a template. By
/// their vertices, since the boxes around a turned or skinned mesh reach well beyond it; a renderer
/// that has no mesh of its own by the corners of its box.
void ForEachShownVertex(std::span<const Ref<Renderer>> renderers, BlownOff blownOff,
                        const std::function<void(Vector3)>& take);
/// The same, each vertex with whether it is blown off.
void ForEachShownVertex(std::span<const Ref<Renderer>> renderers,
                        const std::function<void(Vector3, bool)>& take);

/// The lowest and highest x and y of the points that it is given, from a centre, across the
/// screen's plane. Low above high until it is given one.
class ExtentFrom {
 public:
  explicit ExtentFrom(Vector2 centre) : _centre(centre) {}

  void Include(Vector3 point) {
    _low = glm::min(_low, Vector2(point) - _centre);
    _high = glm::max(_high, Vector2(point) - _centre);
  }
  std::pair<Vector2, Vector2> LowAndHigh() const { return {_low, _high}; }

 private:
  Vector2 _centre;
  Vector2 _low{std::numeric_limits<float>::max()};
  Vector2 _high{std::numeric_limits<float>::lowest()};
};

/// The lowest and highest x and y that the drawn renderers reach, from `centre`. Low above high
/// when nothing is drawn.
std::pair<Vector2, Vector2> ShownExtent(std::span<const Ref<Renderer>> renderers, Vector2 centre);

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
