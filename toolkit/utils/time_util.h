/// The starts and ends of days, weeks and months, in the device's zone.
#pragma once

#include "engine/text/date_time.h"
#include "toolkit/prelude.h"

namespace BrumelToolkit::Utils::TimeUtil {

/// 00:00:00 and 23:59:59. Both keep the time's fraction of a second.
DateTime DayStartTime(DateTime time);
DateTime DayEndTime(DateTime time);

/// 00:00 of the Sunday on or before it, and of the Sunday after.
DateTime WeekStartTime(DateTime time);
DateTime WeekEndTime(DateTime time);

/// 00:00 of the month's first day, and of its last.
DateTime MonthStartTime(DateTime time);
DateTime MonthEndTime(DateTime time);

}  // namespace BrumelToolkit::Utils::TimeUtil
