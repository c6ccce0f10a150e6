/// A time span as the screens show it.
#pragma once

#include <string>

#include "engine/text/date_time.h"
#include "game/prelude.h"

namespace Ovanta::Util {

class TimeConverter {
 public:
  enum class TimeFormat { General = 0, OnlyMinutes = 1 };

  explicit TimeConverter(TimeSpan time) : _time(time) {}
  static TimeConverter Create(TimeSpan time) { return TimeConverter(time); }
  static TimeConverter FromSeconds(double seconds) { return Create(SpanFromSeconds(seconds)); }

  std::string ToString(TimeFormat format) const;
  /// From its largest unit down: "01:02:05", "01:05", "05 seconds", or "time out".
  std::string ToDetailStyle() const;

 private:
  TimeSpan _time;
};

}  // namespace Ovanta::Util
