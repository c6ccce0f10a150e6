/*
 * Gives a control its hover, press and disabled look. Pointer events and OnDisable only set flags;
 * OnLateUpdate picks a tint and a scale from them and eases towards these, and Modify adds the
 * eased values to the UI state.
 */
#include "engine/ui/widgets/selectable.h"

#include "engine/core/time.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace Engine {
namespace {

constexpr float kEaseSeconds = 0.045F;

}  // namespace

void Selectable::Describe(TypeBuilder<Selectable>& type) {
  type.Base<UiElement>()
      .Field("interactable", &Selectable::interactable)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Field("hoverTint", &Selectable::hoverTint)
      .Field("pressTint", &Selectable::pressTint)
      .Field("disabledTint", &Selectable::disabledTint)
      .Field("hoverScale", &Selectable::hoverScale)
      .Field("pressScale", &Selectable::pressScale);
}

bool Selectable::IsInteractable() const {
  for (const Transform* at = &GetTransform(); at != nullptr; at = at->Parent()) {
    const Ref<CanvasGroup> group = at->GetComponent<CanvasGroup>();
    if (group && group->Enabled() && !group->interactable) return false;
  }
  return interactable;
}

void Selectable::Modify(UiState& state) const {
  state.tint = state.tint * _tint;
  if (Approximately(_scale, 1)) return;
  const RectTransform& rect = GetRectTransform();
  const Vector3 center = rect.TransformPoint({rect.GetRect().Center(), 0});
  // Scaling about the centre needs a shift: at 0.95, a centre at 100 becomes 95 + 5 and stays put.
  state.distortion *= Compose(center * (1 - _scale), {}, Vector3(_scale));
}

void Selectable::OnWake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable() { _hovered = _pressed = _shown = false; }

void Selectable::OnPointerDown(const PointerEvent&) { _pressed = true; }

float Selectable::EaseStep() const {
  // The exponential makes the motion independent of the frame rate: 0.045 seconds cover about 63%
  // of the way, in one step or in several.
  return _shown ? 1 - std::exp(-Time::DeltaTime() / kEaseSeconds) : 1;
}

void Selectable::OnLateUpdate() {
  std::pair look(kWhite, 1.0F);
  if (!IsInteractable()) {
    look.first = disabledTint;
  } else if (_hovered) {
    // A press shows only while the pointer is still over the control.
    look = _pressed ? std::pair(pressTint, pressScale) : std::pair(hoverTint, hoverScale);
  }
  _tint = Lerp(_tint, look.first, EaseStep());
  _scale = Lerp(_scale, look.second, EaseStep());
  _shown = true;
}

}  // namespace Engine
