/// Components that shape a rectangle's part of the screen without showing anything.
#pragma once

#include "engine/ui/graphic.h"
#include "game/prelude.h"

namespace Ovanta::UI {

/// Takes the pointer, and draws nothing.
class InvisibleGraphicArea final : public Graphic {
 public:
  static void Describe(TypeBuilder<InvisibleGraphicArea>& type) { type.Base<Graphic>(); }

  void Draw(Painter&, const Matrix4&, Color) override {}
};

/// Shortens its rectangle by half the height of a notch.
class SpecialShapedScreenAdapter final : public UiElement {
 private:
  void OnStart() override;
};

}  // namespace Ovanta::UI
