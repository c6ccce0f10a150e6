/// Lines and labels for developers, drawn over everything else. Each lasts for the frame in which
/// it was asked for, so whoever wants one to stay asks in every update.
#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/shapes.h"

namespace Engine {
class Painter;
}

namespace Engine::DebugDraw {

/// In the world, as the main camera sees it. A line that points at the camera shows as a dot.
void Line(Vector3 from, Vector3 to, Color color);
inline void Ray(Vector3 origin, Vector3 direction, Color color) {
  Line(origin, origin + direction, color);
}
void WireBox(Vector3 center, Vector3 size, Color color);

struct LabelStyle {
  float fontSize = 16;
  Color color;
  /// Behind the text only.
  Color background = kClear;
};

/// Wraps `text` in `area`, which is in pixels and, unlike all else, from the screen's top left.
void Label(const Rect& area, std::string text, const LabelStyle& style = {});

/// For the overlay pass.
void Paint(Painter& painter);

}  // namespace Engine::DebugDraw
