/// Rectangles, boxes and rays.
#pragma once

#include "engine/math/vector.h"

namespace Engine {

/// A rectangle from its lower left corner.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static Rect FromCorners(Vector2 min, Vector2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
  }

  Vector2 Min() const { return {x, y}; }
  Vector2 Max() const { return {x + width, y + height}; }
  Vector2 Size() const { return {width, height}; }
  Vector2 Center() const { return Min() + Size() * 0.5F; }

  bool Contains(Vector2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }

  bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
  Vector3 center;
  Vector3 extents;  ///< Half the size.

  static Bounds FromCorners(Vector3 min, Vector3 max) {
    return {(min + max) * 0.5F, (max - min) * 0.5F};
  }

  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }
  Vector3 Size() const { return extents * 2.0F; }
};

struct Ray {
  Ray() = default;
  Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(Normalized(direction)) {}

  Vector3 origin;
  Vector3 direction = kForward;  ///< Of unit length, or zero.
};

}  // namespace Engine
