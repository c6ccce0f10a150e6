/// Wrappers that show a number as the length of a bar: a value, (value, max) or (value, min, max).
#pragma once

#include <tuple>
#include <utility>

#include "engine/ui/image.h"
#include "engine/ui/widgets/slider.h"
#include "toolkit/ui/binding/wrapper_base.h"

namespace BrumelToolkit::ObservableTemplates::Wrappers {

template <class Number>
using ValueMax = std::pair<Number, Number>;
template <class Number>
using ValueMinMax = std::tuple<Number, Number, Number>;

template <class Widget>
using BarWrapper = Wrapper<Widget, float, ValueMax<float>, ValueMinMax<float>, int, ValueMax<int>,
                           ValueMinMax<int>>;

/// Only in floats does it report where the player has dragged the slider.
class SliderWrapper final : public BarWrapper<Slider> {
 public:
  static void Describe(TypeBuilder<SliderWrapper>& type);
  using Wrapper::Wrapper;

 private:
  void Show(const float& value) override { Source()->SetValue(value); }
  void Show(const ValueMax<float>& range) override;
  void Show(const ValueMinMax<float>& range) override;
  void Show(const int& value) override { Show(static_cast<float>(value)); }
  void Show(const ValueMax<int>& range) override { Show(ValueMax<float>(range)); }
  void Show(const ValueMinMax<int>& range) override;

  using Wrapper::Read;
  void Read(float& value) const override { value = Source()->Value(); }
  void Read(ValueMax<float>& range) const override;
  void Read(ValueMinMax<float>& range) const override;
};

/// The maximum has to lie above the minimum.
class ImageFillAmountAsSlider final : public BarWrapper<Image> {
 public:
  static void Describe(TypeBuilder<ImageFillAmountAsSlider>& type);
  using Wrapper::Wrapper;

 private:
  void Show(const float& value) override { Source()->fillAmount = value; }
  void Show(const ValueMax<float>& range) override { Show(range.first / range.second); }
  void Show(const ValueMinMax<float>& range) override;
  void Show(const int& value) override { Show(static_cast<float>(value)); }
  void Show(const ValueMax<int>& range) override { Show(ValueMax<float>(range)); }
  void Show(const ValueMinMax<int>& range) override;
};

}  // namespace BrumelToolkit::ObservableTemplates::Wrappers
