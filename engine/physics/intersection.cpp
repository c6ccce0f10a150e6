/*
 * Intersects rays with boxes and triangles. The box test narrows the stretch of the ray that lies
 * between each pair of faces; the triangle test solves for the hit's distance and its weights on
 * the corners. Neither needs a direction of unit length.
 */
#include "engine/physics/intersection.h"

#include <algorithm>
#include <limits>

namespace Engine {

std::optional<BoxEntry> IntersectBox(Vector3 origin, Vector3 direction, const Bounds& box) {
  BoxEntry entry{.distance = std::numeric_limits<float>::lowest()};
  float exit = std::numeric_limits<float>::max();
  const Vector3 toCenter = box.center - origin;
  for (int axis = 0; axis < 3; ++axis) {
    if (direction[axis] == 0) {
      // A ray parallel to these two faces can hit only if it starts between them.
      if (std::abs(toCenter[axis]) > box.extents[axis]) return std::nullopt;
      continue;
    }
    const float middle = toCenter[axis] / direction[axis];
    const float half = box.extents[axis] / std::abs(direction[axis]);
    exit = std::min(exit, middle + half);
    // The face entered last is where the ray meets the box. From (0, 0, -5) along +z, a box with
    // extents of 1 round the origin is entered at 4 and left at 6, with normal (0, 0, -1).
    if (middle - half > entry.distance) {
      entry = {.distance = middle - half};
      entry.normal[axis] = -glm::sign(direction[axis]);
    }
  }
  return entry.distance <= exit && exit >= 0 ? std::optional(entry) : std::nullopt;
}

std::optional<float> IntersectTriangle(Vector3 origin, Vector3 direction,
                                       const std::array<Vector3, 3>& corners) {
  constexpr double kEdgeWidth = 1e-5;
  const glm::dvec3 a(corners[0]);
  const glm::dvec3 ab = glm::dvec3(corners[1]) - a;
  const glm::dvec3 ac = glm::dvec3(corners[2]) - a;
  const glm::dvec3 normal = glm::cross(ab, ac);
  const double facing = -glm::dot(glm::dvec3(direction), normal);
  // Written as a negation so that NaN is refused along with back faces and triangles without area.
  if (!(facing > 0)) return std::nullopt;

  const glm::dvec3 offset = glm::dvec3(origin) - a;
  const glm::dvec3 sweep = glm::cross(offset, glm::dvec3(direction)) / facing;
  // `u` and `v` are the weights of the second and third corners, and `1 - u - v` is that of the
  // first. Inside the triangle none is negative.
  const double u = glm::dot(ac, sweep);
  const double v = -glm::dot(ab, sweep);
  const double distance = glm::dot(offset, normal) / facing;
  if (std::min({u, v, 1 - u - v}) < -kEdgeWidth || distance < 0) return std::nullopt;
  return static_cast<float>(distance);
}

}  // namespace Engine
