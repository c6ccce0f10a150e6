/// Where a ray meets a box or a triangle. Distances count in lengths of the ray's direction.
#pragma once

#include <array>
#include <optional>

#include "engine/math/shapes.h"

namespace Engine {

struct BoxEntry {
  float distance = 0;  ///< Negative for a ray that starts inside.
  Vector3 normal;
};

std::optional<BoxEntry> IntersectBox(Vector3 origin, Vector3 direction, const Bounds& box);

/// Only from the front, the side towards which (b - a) x (c - a) points. The edges are a hair wide,
/// so that a ray along a mesh's seam or through its pole does not slip between two triangles.
std::optional<float> IntersectTriangle(Vector3 origin, Vector3 direction,
                                       const std::array<Vector3, 3>& corners);

}  // namespace Engine
