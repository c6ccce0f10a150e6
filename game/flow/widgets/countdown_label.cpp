/*
 * Turns a time into text by the chosen style. Seconds and spans, bound or set directly, all go
 * through `Format`.
 */
#include "game/flow/widgets/countdown_label.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/text/formats.h"
#include "game/core/text/time_converter.h"

namespace Ovanta::UI {

using Ovanta::Util::TimeConverter;

void CountdownLabel::Describe(TypeBuilder<CountdownLabel>& type) {
  type.Base<Component>()
      .Field("target", &CountdownLabel::target)
      .Field("style", &CountdownLabel::style);
}

void CountdownLabel::Reset() { target = GetComponent<Text>(); }

// For 1 hour, 2 minutes and 3 seconds, `Hour` gives 01:02:03, `Minutes` gives 02:03 and `Seconds`
// gives 03.
std::string CountdownLabel::Format(TimeSpan time) const {
  switch (style) {
    case Style::General:
      return TimeConverter(time).ToString(TimeConverter::TimeFormat::General);
    case Style::Hour:
      return FormatTimeSpan(time, R"(hh\:mm\:ss)");
    case Style::Minutes:
      return FormatTimeSpan(time, R"(mm\:ss)");
    case Style::Seconds:
      return FormatTimeSpan(time, "ss");
  }
  // Each named style returns above, so this is reached only by a number outside the enumeration.
  throw std::out_of_range("Unknown countdown style");
}

}  // namespace Ovanta::UI
