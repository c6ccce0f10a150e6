/*
 * Each function moves the time into the local zone, cuts it to a calendar day there and turns the
 * result back.
 */
#include "toolkit/utils/time_util.h"

namespace BrumelToolkit::Utils::TimeUtil {
namespace {

using namespace std::chrono;

local_days Day(DateTime time) { return floor<days>(ToLocal(time)); }

TimeSpan Fraction(DateTime time) { return time - floor<seconds>(time); }

// The difference of weekdays runs from 0 to 6, so a Wednesday goes back 3 days and a Sunday stays.
local_days LastSunday(DateTime time) { return Day(time) - (weekday(Day(time)) - Sunday); }

year_month Month(DateTime time) {
  const year_month_day date(Day(time));
  return date.year() / date.month();
}

}  // namespace

DateTime DayStartTime(DateTime time) { return FromLocal(Day(time) + Fraction(time)); }

DateTime DayEndTime(DateTime time) {
  // Added on the local calendar, so a day of 23 or 25 hours also ends at 23:59:59.
  return FromLocal(Day(time) + days(1) - seconds(1) + Fraction(time));
}

DateTime WeekStartTime(DateTime time) { return FromLocal(LastSunday(time)); }

DateTime WeekEndTime(DateTime time) { return FromLocal(LastSunday(time) + weeks(1)); }

DateTime MonthStartTime(DateTime time) { return FromLocal(local_days(Month(time) / 1)); }

DateTime MonthEndTime(DateTime time) { return FromLocal(local_days(Month(time) / last)); }

}  // namespace BrumelToolkit::Utils::TimeUtil
