/*
 * Turns a press or a drag into a value, and the value into anchors. The pointer and the setters
 * all go through SetValue, which holds the value to the range; Arrange then places fill and handle
 * by its share of that range.
 */
#include "engine/ui/widgets/slider.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace Engine {

void Slider::Describe(TypeBuilder<Slider>& type) {
  type.Base<Selectable>()
      .Field("value", &Slider::value)
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("fill", &Slider::fill)
      .Field("handle", &Slider::handle)
      .Field("onValueChanged", &Slider::onValueChanged);
}

void Slider::SetValue(float wanted) {
  if (std::isnan(wanted)) return;
  // The two ends are set one after the other, and may cross in between.
  const float held = std::max(std::min(wanted, maxValue), minValue);
  // Stored before the event is raised, so a listener that reads Value gets the new one.
  if (std::exchange(value, held) != held) onValueChanged(held);
}

void Slider::SetMinValue(float min) {
  minValue = min;
  // Holds the present value to the new range, which may change it and raise the event.
  SetValue(value);
}

void Slider::SetMaxValue(float max) {
  maxValue = max;
  SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsInteractable()) return;
  // The handle moves along its parent, so that is what the pointer is measured against. On a track
  // from 0 to 200, a press at 50 in a range of 0 to 10 gives 2.5.
  const RectTransform& track =
      handle ? *handle->Parent()->GetComponent<RectTransform>() : GetRectTransform();
  const float x = ScreenToLocalPoint(track, event.position).x;
  SetValue(Lerp(minValue, maxValue, InverseLerp(track.GetRect().x, track.GetRect().Max().x, x)));
}

void Slider::Arrange() {
  const float share = NormalizedValue();
  if (fill) {
    fill->SetAnchorMax({share, fill->AnchorMax().y});
    fill->GetSceneObject().SetActive(share > 0);
  }
  if (handle) {
    handle->SetAnchorMin({share, handle->AnchorMin().y});
    handle->SetAnchorMax({share, handle->AnchorMax().y});
  }
}

}  // namespace Engine
