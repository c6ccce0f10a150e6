/*
 * Two components that write into a text bridge. The progress label polls its slider and rewrites
 * the text on every update, while the wrapper writes only when `SetInnerContent` hands it a value.
 */
#include "toolkit/ui/widgets/labels.h"

#include <fmt/core.h>

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace BrumelToolkit::UI::Components {

using ComponentCompatible::TextBridgeBase;

namespace {

/// Stays a float, since a maximum of 0 makes it infinite. Adding 0 takes the sign off a -0.
std::string Truncated(float value) { return FormatNumber(std::trunc(value) + 0.0F, "F0"); }

}  // namespace

void SliderProgressLabel::Describe(TypeBuilder<SliderProgressLabel>& type) {
  type.Base<Component>()
      .Field("text", &SliderProgressLabel::text)
      .Field("slider", &SliderProgressLabel::slider)
      .Field("displayFormat", &SliderProgressLabel::displayFormat)
      .Field("floatFormat", &SliderProgressLabel::floatFormat);
}

void SliderProgressLabel::Reset() { text = GetComponent<TextBridgeBase>(); }

void SliderProgressLabel::OnUpdate() {
  const float value = slider->Value();
  const float max = slider->MaxValue();
  switch (displayFormat) {
    case DisplayFormat::WholeNumberFraction:
      // Cuts the decimals off instead of rounding, so 2.9 of 10 reads "2/10".
      return text->SetText(Truncated(value) + "/" + Truncated(max));
    case DisplayFormat::DecimalFraction:
      return text->SetText(FormatNumber(value, floatFormat) + "/" + FormatNumber(max, floatFormat));
    case DisplayFormat::WholeNumberPercent:
      // Truncated after the scaling by 100: 999 of 1000 is 99.9 and reads "99%", so a slider just
      // short of its maximum does not show as full.
      return text->SetText(Truncated(value / max * 100) + "%");
    case DisplayFormat::DecimalPercent:
      return text->SetText(FormatNumber(value / max * 100, floatFormat) + "%");
  }
}

void TextContentWrapper::Describe(TypeBuilder<TextContentWrapper>& type) {
  type.Base<Component>()
      .Field("hideOnEmptyValue", &TextContentWrapper::hideOnEmptyValue)
      .Field("source", &TextContentWrapper::source)
      .Field("text", &TextContentWrapper::text);
}

void TextContentWrapper::SetInnerContent(const ObservableTemplates::Boxed& content) {
  const std::string inner = content.ToString();
  // `text` is a pattern known only at run time, hence `fmt::runtime`; one that is malformed makes
  // `fmt::format` throw. With "Score: {}" the content 12 gives "Score: 12". Empty content gives
  // "Score: ", or no text at all under `hideOnEmptyValue`.
  source->SetText(hideOnEmptyValue && inner.empty() ? "" : fmt::format(fmt::runtime(text), inner));
}

void TextContentWrapper::Reset() { source = GetComponent<TextBridgeBase>(); }

}  // namespace BrumelToolkit::UI::Components
