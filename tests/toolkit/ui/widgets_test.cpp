#include "tests/toolkit/ui/ui_test.h"
#include "toolkit/ui/access/ui_ext.h"
#include "toolkit/ui/widgets/ease_slider.h"
#include "toolkit/ui/widgets/labels.h"
#include "toolkit/ui/widgets/switchers.h"
#include "toolkit/ui/wrappers/bar_wrappers.h"
#include "toolkit/ui/wrappers/text_wrappers.h"

namespace BrumelToolkit::UI::Components {
namespace {

using namespace ObservableTemplates;
using namespace Wrappers;

template <class T>
void Put(std::type_identity_t<IValueTracker<T>>& tracker, T value) {
  tracker.SetTrackingValue(value);
}

template <class T>
T Tracked(const IValueTracker<T>& tracker) {
  return tracker.TrackingValue();
}

class Widgets : public UiFrameworkTest {
 protected:
  static constexpr TrackMode kMode = TrackMode::TwoWay;

  template <class T>
  Ref<T> With(const std::string& components) {
    object = Spawn(R"({"rect": "fill", )" + components + "}");
    return object->GetComponent<T>();
  }

  Ref<SceneObject> object;
};

TEST_F(Widgets, TextsFormatEachTypeByItsOwnArgument) {
  const auto label = With<Text>(R"("Text": {})");
  TextWrapper text(kMode, label);
  TextWrapperAsProgress progress(kMode, label);
  const auto shown = [&](auto& wrapper, auto value) {
    Put(wrapper, value);
    return label->text;
  };
  text.AcceptArg("fmt_int(N)");
  text.AcceptArg("fmt_double(F3)");
  EXPECT_EQ(shown(text, 1234), "1234");
  EXPECT_EQ(shown(text, 1234.5F), FormatNumber(1234.5F, "N"));
  EXPECT_EQ(shown(text, 0.5), FormatNumber(0.5, "F3"));
  text.AcceptArg("fmt_timespan(mm\\:ss)");
  EXPECT_EQ(shown(text, TimeSpan(std::chrono::seconds(75))), "01:15");

  EXPECT_EQ(shown(progress, std::pair(3, 10)), "3/10");
  progress.AcceptArg("fmt_float(F0)");
  EXPECT_EQ(shown(progress, std::pair(2.7F, 10.0F)), "3/10");
}

TEST_F(Widgets, BarsTakeTheRangeBeforeTheValueAndOnlyFloatsAreLive) {
  const auto slider = With<Slider>(R"("Slider": {}, "Image": {})");
  SliderWrapper wrapper(kMode, slider);
  Put(wrapper, std::pair(5, 20));
  EXPECT_EQ(slider->Value(), 5);
  slider->SetValue(8);
  EXPECT_EQ(Tracked<ValueMax<int>>(wrapper), std::pair(5, 20));
  EXPECT_EQ(Tracked<ValueMax<float>>(wrapper), std::pair(8.0F, 20.0F));
  Put(wrapper, std::tuple(-5.0F, -9.0F, -1.0F));
  EXPECT_EQ(Tracked<ValueMinMax<float>>(wrapper), std::tuple(-5.0F, -9.0F, -1.0F));

  ImageFillAmountAsSlider fill(kMode, object->GetComponent<Image>());
  Put(fill, std::tuple(15, 10, 20));
  EXPECT_EQ(fill.Source()->fillAmount, 0.5F);
  Put(fill, std::pair(1, 4));
  EXPECT_EQ(fill.Source()->fillAmount, 0.25F);
}

TEST_F(Widgets, AnEaseSliderGlidesForwardAndJumpsOtherwise) {
  const auto ease = With<EaseSlider>(R"("Slider": {}, "EaseSlider": {"slider": "."})");
  Put(*ease, 0.9F);
  Step();
  EXPECT_NEAR(ease->CurrentValue(), 0.03F, 1e-4F);
  ease->SetTargetValue(0.9F);
  EXPECT_EQ(ease->CurrentValue(), 0.9F);
  ease->SetTargetValue(0.5F);
  EXPECT_EQ(ease->CurrentValue(), 0.5F);
  ease->easeSpeed = 0;
  ease->SetTargetValue(1);
  Step();
  EXPECT_EQ(ease->CurrentValue(), 1);
}

TEST_F(Widgets, ASwitcherPicksByKeyOrFallsBack) {
  const auto switcher = With<ColorSwitcher>(R"("Image": {}, "ColorSwitcher": {
    "target": ".", "defaultKey": "3", "fallbackColor": "#000000",
    "options": [{"key": "3", "color": "#ff0000"}, {"key": "True", "color": "#00ff00"}]})");
  EXPECT_EQ(switcher->target->color.r, 1);
  Put(*switcher, true);
  EXPECT_EQ(switcher->target->color.g, 1);
  Put(*switcher, 3);
  EXPECT_EQ(switcher->Current()->key, "3");
  switcher->SetColor("true");
  EXPECT_FALSE(switcher->Current());
  EXPECT_EQ(switcher->target->color, kBlack);
}

TEST_F(Widgets, LabelsComposeTheirText) {
  using enum SliderProgressLabel::DisplayFormat;
  const auto text = With<Text>(R"("Text": {}, "UiTextBridge": {"target": "."},
    "Slider": {"maxValue": 100, "value": 33.7}, "SliderProgressLabel": {"text": ".", "slider": "."},
    "TextContentWrapper": {"source": ".", "text": "Size {0}"})");
  for (const auto& [format, expected] :
       {std::pair(WholeNumberPercent, "33%"), std::pair(DecimalPercent, "33.7%"),
        std::pair(WholeNumberFraction, "33/100"), std::pair(DecimalFraction, "33.7/100.0")}) {
    object->GetComponent<SliderProgressLabel>()->displayFormat = format;
    Step();
    EXPECT_EQ(text->text, expected);
  }

  struct Record {
    std::string ToString() const { return "XL"; }
  };
  const auto content = object->GetComponent<TextContentWrapper>();
  content->SetTrackingValue(Record());
  EXPECT_EQ(text->text, "Size XL");
  content->SetInnerContent("");
  EXPECT_EQ(text->text, "Size ");
  content->hideOnEmptyValue = true;
  content->SetInnerContent({});
  EXPECT_EQ(text->text, "");
}

TEST_F(Widgets, UiExtSetsEveryCarrierAndReadsTheFirst) {
  using namespace UiExt;
  With<Text>(R"("children": {"Card": {"rect": "fill", "CanvasGroup": {"alpha": 0.5},
    "Image": {"color": [1, 0.5, 0, 1]}, "InputField": {"text": "typed"}, "Text": {},
    "ImageSwitcher": {"target": ".", "options": [{"key": "a", "sprite": "UI/Textures/AttachIcon/qi"}]}}})");
  const Transform& top = object->GetTransform();
  EXPECT_EQ(GetText("Card"), "typed");
  SetText({top, "Card"}, "both");
  EXPECT_EQ(GetText(Child<Text>(object, "Card")), "both");
  EXPECT_EQ(GetText(Child<InputField>(object, "Card")), "both");

  EXPECT_EQ(GetOpacity("Card"), 0.5F);
  SetOpacity("Card", 0.25F);
  EXPECT_EQ(GetColor("Card"), (Color{1, 0.5F, 0, 0.25F}));
  EXPECT_EQ(GetOpacity(top), 0);

  EXPECT_EQ(GetImageKey("Card"), std::nullopt);
  SetImageKey("Card", "a");
  EXPECT_EQ(GetImageKey("Card"), "a");
  EXPECT_NE(GetSprite("Card"), nullptr);

  EXPECT_EQ(GetText(Ref<Text>()), std::nullopt);
  EXPECT_THROW(GetText("Nowhere"), std::invalid_argument);
  EXPECT_THROW(SetActive(top, "Nowhere", true), std::invalid_argument);
}

}  // namespace
}  // namespace BrumelToolkit::UI::Components
