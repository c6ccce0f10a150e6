/// The surface that the UI is drawn on.
#pragma once

#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/render/drawable.h"
#include "engine/ui/graphic.h"

namespace Engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
BOOST_DESCRIBE_ENUM(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)

/// Draws the graphics below it in the order of the hierarchy.
///
/// A screen-space canvas covers the screen, at the largest scale that leaves room for its reference
/// size. On the overlay, world positions are pixels. A camera canvas stands in the world, so that
/// bodies can be in front of it. A canvas inside another follows the outermost, and only matters
/// with `overrideSorting`.
class Canvas final : public Drawable {
 public:
  struct Entry {
    Graphic* graphic = nullptr;
    UiState state;
  };

  static void Describe(TypeBuilder<Canvas>& type);

  /// The outermost canvas at or above `transform`, if there is one.
  static Ref<Canvas> RootOf(const Transform& transform);
  /// Fits every canvas to the screen and arranges its layouts now, as happens before each drawing.
  static void UpdateAll();
  /// The enabled graphics of all canvases, from back to front.
  static std::vector<Entry> AllGraphics();

  RectTransform& GetRectTransform() const;
  /// The camera that it is seen through; none on the overlay.
  Ref<Camera> GetCamera() const;

  Vector2 WorldToScreenPoint(Vector3 world) const;
  /// The point of its plane that lies under a point of the screen.
  Vector3 ScreenToWorldPoint(Vector2 screen) const;

  std::optional<DrawOrder> Place(const View& view) override;
  void Draw(Painter& painter) override;

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  /// The main camera when it is not set.
  Ref<Camera> camera;
  /// How far in front of its camera a camera canvas stands.
  float planeDistance = 100;
  Vector2 referenceSize{1080, 1920};
  /// Draws a nested canvas at its own `sortingOrder` instead of its place in the hierarchy.
  bool overrideSorting = false;
  int sortingOrder = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;

  const Canvas& Root() const { return *RootOf(GetTransform()); }
  bool DrawsItself() const { return overrideSorting || &Root() == this; }
  void FitToScreen();
  void Collect(const Transform& transform, UiState state, std::vector<Entry>& entries) const;
  void Collect(std::vector<Entry>& entries) const;
};

/// The pixels that a rectangle below a canvas covers. Throws when it has no canvas.
Rect ScreenRectOf(const RectTransform& rect);
/// Lays a tree out at once, as every frame does before it is drawn, for a reader that measures it
/// earlier in the frame.
void ArrangeNow(const Transform& transform);
/// A point of the screen in the space of such a rectangle.
Vector2 ScreenToLocalPoint(const RectTransform& rect, Vector2 screen);

}  // namespace Engine
