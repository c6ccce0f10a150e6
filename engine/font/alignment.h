/// Where content sits in a box that is larger than it.
#pragma once

#include <boost/describe/enum.hpp>

#include "engine/math/shapes.h"

namespace Engine {

enum class Alignment {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight
};
BOOST_DESCRIBE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom,
                    BottomRight)

/// A rectangle of `size`, placed in `box`.
inline Rect Align(Vector2 size, const Rect& box, Alignment alignment) {
  const int index = static_cast<int>(alignment);
  const Vector2 fraction = Vector2(index % 3, 2 - index / 3) * 0.5F;
  const Vector2 min = box.Min() + (box.Size() - size) * fraction;
  return {min.x, min.y, size.x, size.y};
}

}  // namespace Engine
