/*
 * Turns a value with its range into the state of a slider or the fill of an image. Overloads for
 * richer types convert their input and pass it on to simpler ones. A slider keeps the range itself
 * and can report it back, while an image only receives the finished fraction.
 */
#include "toolkit/ui/wrappers/bar_wrappers.h"

#include "toolkit/ui/wrappers/describe_wrapper.h"

namespace BrumelToolkit::ObservableTemplates::Wrappers {

void SliderWrapper::Describe(TypeBuilder<SliderWrapper>& type) { DescribeWrapper(type); }

// The range is set before the value, which the old range could cut off.

void SliderWrapper::Show(const ValueMax<float>& range) {
  Source()->SetMaxValue(range.second);
  Show(range.first);
}

// Passing value and max on as a pair leaves the value to be set last, once both ends of the range
// are in place.
void SliderWrapper::Show(const ValueMinMax<float>& range) {
  const auto [value, min, max] = range;
  Source()->SetMinValue(min);
  Show(ValueMax<float>(value, max));
}

void SliderWrapper::Show(const ValueMinMax<int>& range) {
  const auto [value, min, max] = ValueMinMax<float>(range);
  Source()->SetMaxValue(max);
  Source()->SetMinValue(min);
  Show(value);
}

void SliderWrapper::Read(ValueMax<float>& range) const {
  range = {Source()->Value(), Source()->MaxValue()};
}

void SliderWrapper::Read(ValueMinMax<float>& range) const {
  range = {Source()->Value(), Source()->MinValue(), Source()->MaxValue()};
}

void ImageFillAmountAsSlider::Describe(TypeBuilder<ImageFillAmountAsSlider>& type) {
  DescribeWrapper(type);
}

// The value's share of the range: (30, 20, 40) gives 10 / 20, a fill of 0.5.
void ImageFillAmountAsSlider::Show(const ValueMinMax<float>& range) {
  const auto [value, min, max] = range;
  Show((value - min) / (max - min));
}

// Widened to 64 bits first, because a range from -2000000000 to 2000000000 spans more than an int
// holds. (7, 5, 10) becomes the pair (2, 5), a fill of 0.4.
void ImageFillAmountAsSlider::Show(const ValueMinMax<int>& range) {
  const auto [value, min, max] = ValueMinMax<std::int64_t>(range);
  Show(ValueMax<float>(value - min, max - min));
}

}  // namespace BrumelToolkit::ObservableTemplates::Wrappers
