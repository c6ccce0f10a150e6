/// The base of the components that live on a rectangle below a canvas.
#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/scene/rect_transform.h"

namespace Engine {

/// What an object passes on to everything below it.
struct UiState {
  Color tint;
  /// Applied in world space to what is drawn. The pointer ignores it.
  Matrix4 distortion;
  /// In pixels of the screen.
  std::optional<Rect> clip;
  bool takesPointer = true;
};

class UiElement : public Component {
 public:
  static void Describe(TypeBuilder<UiElement>& type) { type.Base<Component>(); }

  /// Throws when its object has none.
  RectTransform& GetRectTransform() const;

  /// Changes how its own object and those below are shown.
  virtual void Modify(UiState& /*state*/) const {}
  /// Sizes or places its object or the children. Called before every frame is drawn, once before
  /// the children are arranged and once after.
  virtual void Arrange() {}
};

}  // namespace Engine
