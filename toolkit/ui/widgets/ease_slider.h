/// Lets a slider glide to the value it is given.
#pragma once

#include "engine/ui/widgets/slider.h"
#include "toolkit/ui/binding/tracker_component.h"

namespace BrumelToolkit::UI::Components {

class EaseSlider final : public ObservableTemplates::TrackerComponent<float> {
 public:
  static void Describe(TypeBuilder<EaseSlider>& type);

  enum class EaseType { Immediately = 0, Lerp = 1 };
  BOOST_DESCRIBE_NESTED_ENUM(EaseType, Immediately, Lerp)

  float TargetValue() const { return _targetValue; }
  /// Forward is above the present target; the same target again counts as backward.
  void SetTargetValue(float value);
  void SetTargetValue(float value, EaseType easeType);
  void FastForward() { SetCurrentValue(_targetValue); }

  float CurrentValue() const { return slider->Value(); }
  void SetCurrentValue(float value) { slider->SetValue(value); }
  float MinValue() const { return slider->MinValue(); }
  void SetMinValue(float value) { slider->SetMinValue(value); }
  float MaxValue() const { return slider->MaxValue(); }
  void SetMaxValue(float value) { slider->SetMaxValue(value); }

  /// Takes the slider from its own object.
  void Reset();

  Ref<Slider> slider;
  /// The seconds in which it covers about two thirds of the way.
  float easeSpeed = 1;
  EaseType forwardEaseType = EaseType::Lerp;
  EaseType backwardEaseType = EaseType::Immediately;

 private:
  void OnUpdate() override;
  void Show(const float& value) override { SetTargetValue(value); }
  void Read(float& value) const override { value = _targetValue; }

  float _targetValue = 0;
};

}  // namespace BrumelToolkit::UI::Components
