/*
 * Builds the projection for drawing in screen pixels and tests boxes against what a view shows.
 */
#include "engine/render/view.h"

#include "engine/render/mesh.h"

namespace Engine {

View View::Overlay(Vector2Int size) {
  // On a screen 800 wide, x is scaled by 2/800 and moved by -1, so 0 lands on -1 and 800 on 1.
  return {.size = size, .viewProjection = Compose({-1, -1, 0}, {}, {2.0F / Vector2(size), 0})};
}

bool View::Sees(const Bounds& bounds) const {
  const Bounds seen = TransformBounds(viewProjection, bounds);
  // Compares the box's nearest reach on each axis: a centre at 1.5 with an extent of 0.6 reaches
  // 0.9 and passes.
  return glm::all(glm::lessThanEqual(glm::abs(seen.center) - seen.extents, Vector3(1)));
}

}  // namespace Engine
