/// A number in a range, shown as a bar that may be dragged.
#pragma once

#include "engine/ui/widgets/selectable.h"

namespace Engine {

/// The value is always held to the range, and every change of it raises `onValueChanged`.
class Slider : public Selectable, public IDragHandler {
 public:
  static void Describe(TypeBuilder<Slider>& type);

  float Value() const { return value; }
  /// Ignores what is no number.
  void SetValue(float wanted);
  float MinValue() const { return minValue; }
  void SetMinValue(float min);
  float MaxValue() const { return maxValue; }
  void SetMaxValue(float max);
  /// Where the value lies in the range, from 0 to 1.
  float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }

  Event<float> onValueChanged;

 private:
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void Arrange() override;

  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  /// Reaches from the left of its parent to the value, and is hidden at the minimum.
  Ref<RectTransform> fill;
  /// Stands at the value, along its parent's width.
  Ref<RectTransform> handle;
};

}  // namespace Engine
