/// The surface that the game is shown on, in pixels from its bottom left corner.
#pragma once

#include "engine/core/service.h"
#include "engine/math/shapes.h"

namespace Engine {

/// The window keeps it up to date. Without one it has whatever size it was given.
class Screen {
 public:
  static constexpr Vector2Int kDefaultSize{540, 960};

  static Screen& Instance() { return Service<Screen>(); }

  Vector2Int Size() const { return _size; }
  int Width() const { return _size.x; }
  int Height() const { return _size.y; }
  /// The part that no notch or system bar covers.
  Rect SafeArea() const { return _safeArea; }
  /// Pixels per unit of the window system's coordinates: above 1 on a dense display.
  float PixelDensity() const { return _pixelDensity; }

  /// Also makes the whole of it the safe area.
  void Resize(Vector2Int size, float pixelDensity = 1) {
    _size = glm::max(size, 1);
    _safeArea = Rect::FromCorners({}, _size);
    _pixelDensity = pixelDensity;
  }
  void SetSafeArea(Rect area) { _safeArea = area; }

 private:
  Vector2Int _size = kDefaultSize;
  Rect _safeArea = Rect::FromCorners({}, kDefaultSize);
  float _pixelDensity = 1;
};

}  // namespace Engine
