/*
 * Moves the slider on each update by a share of the way that is left to `_targetValue`.
 */
#include "toolkit/ui/widgets/ease_slider.h"

#include "engine/core/time.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace BrumelToolkit::UI::Components {

void EaseSlider::Describe(TypeBuilder<EaseSlider>& type) {
  type.Base<Component>()
      .Field("slider", &EaseSlider::slider)
      .Field("easeSpeed", &EaseSlider::easeSpeed)
      .Field("forwardEaseType", &EaseSlider::forwardEaseType)
      .Field("backwardEaseType", &EaseSlider::backwardEaseType);
}

void EaseSlider::SetTargetValue(float value) {
  SetTargetValue(value, value > _targetValue ? forwardEaseType : backwardEaseType);
}

void EaseSlider::SetTargetValue(float value, EaseType easeType) {
  _targetValue = value;
  if (easeType == EaseType::Immediately) FastForward();
}

void EaseSlider::Reset() { slider = GetComponent<Slider>(); }

void EaseSlider::OnUpdate() {
  // With an `easeSpeed` of 2 and a frame of 0.5 seconds the share is 0.25: a slider at 0 with
  // target 8 goes to 2, then to 3.5. The clamp stops a long frame from overshooting.
  const float share = std::clamp(Time::DeltaTime() / easeSpeed, 0.0F, 1.0F);
  SetCurrentValue(std::lerp(CurrentValue(), _targetValue, share));
}

}  // namespace BrumelToolkit::UI::Components
