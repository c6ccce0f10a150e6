/// Components that compose the text of a label.
#pragma once

#include "engine/ui/widgets/slider.h"
#include "toolkit/ui/binding/boxed.h"
#include "toolkit/ui/binding/tracker_component.h"
#include "toolkit/ui/widgets/text_bridge.h"

namespace BrumelToolkit::UI::Components {

/// Writes a slider's value against its maximum, in every frame.
class SliderProgressLabel final : public Component {
 public:
  static void Describe(TypeBuilder<SliderProgressLabel>& type);

  enum class DisplayFormat {
    WholeNumberFraction = 0,
    DecimalFraction = 1,
    WholeNumberPercent = 2,
    DecimalPercent = 3,
  };
  BOOST_DESCRIBE_NESTED_ENUM(DisplayFormat, WholeNumberFraction, DecimalFraction,
                             WholeNumberPercent, DecimalPercent)

  /// Takes the bridge from its own object.
  void Reset();

  Ref<ComponentCompatible::TextBridgeBase> text;
  Ref<Slider> slider;
  DisplayFormat displayFormat = DisplayFormat::WholeNumberPercent;
  std::string floatFormat = "F1";

 private:
  void OnUpdate() override;
};

/// Shows an `ObservableObject` in place of the {0} of its `text`.
class TextContentWrapper
    : public ObservableTemplates::TrackerComponent<ObservableTemplates::Boxed> {
 public:
  static void Describe(TypeBuilder<TextContentWrapper>& type);

  virtual void SetInnerContent(const ObservableTemplates::Boxed& content);
  /// Takes the bridge from its own object.
  void Reset();

  bool hideOnEmptyValue = false;
  Ref<ComponentCompatible::TextBridgeBase> source;
  std::string text = "{0}";

 private:
  void Show(const ObservableTemplates::Boxed& value) final { SetInnerContent(value); }
};

}  // namespace BrumelToolkit::UI::Components
