/*
 * Turns a time span into text, either in whole minutes or from its largest unit down.
 */
#include "game/core/text/time_converter.h"

#include <fmt/core.h>

#include "engine/text/formats.h"

namespace Ovanta::Util {

using namespace std::chrono;

std::string TimeConverter::ToString(TimeFormat format) const {
  switch (format) {
    case TimeFormat::General:
      return ToDetailStyle();
    case TimeFormat::OnlyMinutes:
      // The cast cuts off the rest: 119 seconds give "1min".
      return fmt::format("{0}min", duration_cast<minutes>(_time).count());
  }
  return FormatTimeSpan(_time);
}

std::string TimeConverter::ToDetailStyle() const {
  const std::string clock = FormatTimeSpan(_time, R"(hh\:mm\:ss)");
  // The tests run from the largest unit down, so the first that holds decides: 90 seconds fail the
  // day and the hour, and give "01:30".
  if (_time >= days(1)) return fmt::format("{0}days     {1}", floor<days>(_time).count(), clock);
  if (_time >= 1h) return clock;
  if (_time >= 1min) return FormatTimeSpan(_time, R"(mm\:ss)");
  if (_time >= 1s) return FormatTimeSpan(_time, "ss") + " seconds";
  // Less than a second is left, or the span is negative.
  return "time out";
}

}  // namespace Ovanta::Util
