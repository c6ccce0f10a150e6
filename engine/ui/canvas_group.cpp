/*
 * Narrows the state handed down the hierarchy: groups fade it or close it to the pointer, and
 * masks shrink its clip.
 */
#include "engine/ui/canvas_group.h"

#include "engine/reflect/type_builder.h"
#include "engine/ui/canvas.h"

namespace Engine {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
  type.Base<UiElement>()
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void CanvasGroup::Modify(UiState& state) const {
  state.tint.a *= Clamp01(alpha);
  // Once an outer group has turned this off, no inner one can turn it on again.
  state.takesPointer = state.takesPointer && blocksRaycasts;
}

void RectMask::Modify(UiState& state) const {
  const Rect own = ScreenRectOf(GetRectTransform());
  // With no clip yet, the mask meets itself and its whole rectangle remains.
  const Rect outer = state.clip.value_or(own);
  state.clip =
      Rect::FromCorners(glm::max(own.Min(), outer.Min()), glm::min(own.Max(), outer.Max()));
}

}  // namespace Engine
