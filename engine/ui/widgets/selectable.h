/// The base of the controls.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace Engine {

/// Shows hover, press and being disabled on its whole tree, without touching the graphics' own
/// colours or the transform.
class Selectable : public UiElement, public IPointerHoverHandler, public IPointerDownHandler {
 public:
  static void Describe(TypeBuilder<Selectable>& type);

  /// Its own flag, and that of every `CanvasGroup` above it.
  bool IsInteractable() const;

  void Modify(UiState& state) const override;

  bool interactable = true;
  /// Its main graphic: by default the one on its own object.
  Ref<Graphic> targetGraphic;
  Color hoverTint{1.1F, 1.1F, 1.1F, 1};
  Color pressTint{0.9F, 0.9F, 0.9F, 1};
  Color disabledTint{0.72F, 0.72F, 0.8F, 0.6F};
  float hoverScale = 1.03F;
  float pressScale = 0.95F;

 protected:
  void OnWake() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;

  bool IsPressed() const { return _pressed; }
  /// The share of its remaining way that a control's motion covers in this frame.
  float EaseStep() const;

 private:
  void OnLateUpdate() final;
  void OnPointerEnter(const PointerEvent&) final { _hovered = true; }
  void OnPointerExit(const PointerEvent&) final { _hovered = false; }
  void OnPointerUp(const PointerEvent&) final { _pressed = false; }

  bool _hovered = false;
  bool _pressed = false;
  /// False until its first frame is over, in which it takes on its look at once.
  bool _shown = false;
  Color _tint;
  float _scale = 1;
};

}  // namespace Engine
