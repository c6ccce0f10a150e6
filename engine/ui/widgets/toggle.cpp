/*
 * Keeps an on/off state and eases its look after it. Clicks and setters meet in Switch, which
 * changes the state at once, while `_progress` follows in OnUpdate and Arrange applies it to mark
 * and knob.
 */
#include "engine/ui/widgets/toggle.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace Engine {

void Toggle::Describe(TypeBuilder<Toggle>& type) {
  type.Base<Selectable>()
      .Field("isOn", &Toggle::isOn)
      .Field("mark", &Toggle::mark)
      .Field("knob", &Toggle::knob)
      .Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::SetOn(bool on) { Switch(on, true); }

void Toggle::SetOnWithoutNotify(bool on) { Switch(on, false); }

void Toggle::Switch(bool on, bool notify) {
  // The state is stored first, so a repeated call ends here without an event.
  if (std::exchange(isOn, on) == on) return;
  if (const Ref<ToggleGroup> group = on ? Group() : nullptr) {
    // The others go off before this one raises its event, so its listeners find a single toggle
    // on.
    for (const Ref<Toggle>& other : group->GetSceneObject().GetComponentsInChildren<Toggle>(true)) {
      if (other && other != this) other->Switch(false, notify);
    }
  }
  if (notify) onValueChanged(on);
}

void Toggle::OnUpdate() {
  if (_progress) _progress = Lerp(*_progress, isOn ? 1.0F : 0.0F, EaseStep());
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable() || (isOn && Group())) return;
  SetOn(!isOn);
}

void Toggle::Arrange() {
  // The first look is taken on whole, without easing; OnUpdate leaves an unset progress alone.
  if (!_progress) _progress = isOn ? 1 : 0;
  if (mark) mark->alpha = *_progress;
  if (!knob) return;
  knob->SetAnchorMin({*_progress, knob->AnchorMin().y});
  knob->SetAnchorMax({*_progress, knob->AnchorMax().y});
}

Ref<ToggleGroup> Toggle::Group() const {
  return GetSceneObject().GetComponentInParent<ToggleGroup>();
}

}  // namespace Engine
