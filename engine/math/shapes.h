/// Rectangles, boxes and rays.
#pragma once

#include <algorithm>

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

  /// Whether `other` lies wholly inside, edges included.
  bool Encloses(const Rect& other) const {
    return other.x >= x && other.y >= y && other.x + other.width <= x + width &&
           other.y + other.height <= y + height;
  }

  /// Whether the two share an area: rectangles that only touch at an edge do not.
  bool Overlaps(const Rect& other) const {
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
           other.y < y + height;
  }

  bool operator==(const Rect&) const = default;
};

/// `rect` moved, not resized, by the least that brings it inside `area`. Along an axis on which it
/// is larger than the area it is centred on the area, so that it overhangs both ends alike.
inline Rect ClampInside(Rect rect, const Rect& area) {
  const auto along = [](float at, float size, float low, float room) {
    if (size >= room) return low + (room - size) * 0.5F;
    return std::clamp(at, low, low + room - size);
  };
  rect.x = along(rect.x, rect.width, area.x, area.width);
  rect.y = along(rect.y, rect.height, area.y, area.height);
  return rect;
}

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
