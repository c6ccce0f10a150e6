/*
 * Collects lines and labels during a frame and paints them as flat quads and text when `Paint` is
 * called. All requests go into one shared `Sketch`, which `CurrentSketch` empties at its first use
 * in a new frame, so nobody has to clear it. Lines are projected only while painting, and are left
 * out when there is no main camera; labels need none.
 */
#include "engine/render/debug_draw.h"

#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/font/text_layout.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace Engine::DebugDraw {
namespace {

constexpr float kLineWidth = 3;

struct Segment {
  Vector3 from;
  Vector3 to;
  Color color;
};

struct Note {
  Rect area;
  std::string text;
  LabelStyle style;
};

struct Sketch {
  std::int64_t frame = 0;
  std::vector<Segment> segments;
  std::vector<Note> notes;
};

Sketch& CurrentSketch() {
  auto& sketch = Service<Sketch>();
  if (sketch.frame != Time::FrameCount()) sketch = {Time::FrameCount()};
  return sketch;
}

void PaintSegment(Painter& painter, const Camera& camera, const Segment& segment) {
  const Vector2 from = camera.WorldToScreenPoint(segment.from);
  const Vector2 span = Vector2(camera.WorldToScreenPoint(segment.to)) - from;
  // The quad is laid out along the x axis from the origin, then turned to the segment's direction
  // and moved to its start.
  const Quaternion turn = AngleAxis(SignedAngle(kRight, {span, 0}, kForward), kForward);
  painter.Use(nullptr);
  painter.Quad(Compose({from, 0}, turn, Vector3(1)),
               {-kLineWidth / 2, -kLineWidth / 2, glm::length(span) + kLineWidth, kLineWidth},
               segment.color);
}

void PaintNote(Painter& painter, const Note& note) {
  Rect box = note.area;
  // Flips the area to count from the bottom: on a screen 600 high, an area at y = 10 with height
  // 20 ends at 30, so its box starts at 570.
  box.y = static_cast<float>(painter.GetView().size.y) - box.Max().y;
  const TextLayout layout(
      note.text, {.fontSize = note.style.fontSize, .alignment = Alignment::TopLeft, .wrap = true},
      box);
  painter.Use(nullptr);
  painter.Quad({}, layout.GetBounds(), note.style.background);
  layout.Draw(painter, {}, note.style.color);
}

}  // namespace

void Line(Vector3 from, Vector3 to, Color color) {
  CurrentSketch().segments.push_back({from, to, color});
}

void WireBox(Vector3 center, Vector3 size, Color color) {
  for (int corner = 0; corner < 8; ++corner) {
    // The bits of `corner` pick the side on each axis: 5, binary 101, gives (1, 0, 1).
    const Vector3 side(corner & 1, (corner >> 1) & 1, corner >> 2);
    const Vector3 from = center + (side - 0.5F) * size;
    for (const Vector3& axis : {kRight, kUp, kForward}) {
      // An edge is drawn only from its end at side 0, so each of the 12 appears once and not from
      // both corners.
      if (glm::dot(side, axis) == 0) Ray(from, axis * size, color);
    }
  }
}

void Label(const Rect& area, std::string text, const LabelStyle& style) {
  CurrentSketch().notes.push_back({area, std::move(text), style});
}

void Paint(Painter& painter) {
  const Sketch& sketch = CurrentSketch();
  if (const Ref<Camera> camera = Camera::Main()) {
    for (const Segment& segment : sketch.segments) PaintSegment(painter, *camera, segment);
  }
  for (const Note& note : sketch.notes) PaintNote(painter, note);
}

}  // namespace Engine::DebugDraw
