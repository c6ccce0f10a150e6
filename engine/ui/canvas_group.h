/// Components that change a whole tree of graphics.
#pragma once

#include "engine/ui/ui_element.h"

namespace Engine {

/// Fades its tree, or takes it away from the pointer. What is faded out still takes the pointer.
class CanvasGroup final : public UiElement {
 public:
  static void Describe(TypeBuilder<CanvasGroup>& type);

  void Modify(UiState& state) const override;

  float alpha = 1;
  /// Whether the controls in its tree can be used.
  bool interactable = true;
  bool blocksRaycasts = true;
};

/// Hides whatever of its tree lies outside its rectangle, from the pointer too.
class RectMask final : public UiElement {
 public:
  void Modify(UiState& state) const override;
};

}  // namespace Engine
