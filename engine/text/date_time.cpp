/*
 * Converts between seconds, ticks and local readings, looking up the zone offset for the instant
 * concerned.
 */
#include "engine/text/date_time.h"

#include <cmath>
#include <ctime>
#include <stdexcept>

#include "engine/core/time.h"

namespace Engine {
namespace {

constexpr double kFirstSecond = -62'135'596'800;
constexpr double kEndSecond = 253'402'300'800;

std::chrono::seconds ZoneOffset(DateTime time) {
  const std::time_t seconds = floor<std::chrono::seconds>(time).time_since_epoch().count();
  std::tm parts{};
  return std::chrono::seconds(localtime_r(&seconds, &parts) != nullptr ? parts.tm_gmtoff : 0);
}

}  // namespace

DateTime DateTimeNow() { return floor<TimeSpan>(Time::Now()); }

TimeSpan SpanFromSeconds(double seconds) {
  // Negated so that NaN, for which the comparison is false, throws too. The largest span let
  // through, about 3.2e18 ticks, fits the 64-bit count.
  if (!(std::abs(seconds) <= kEndSecond - kFirstSecond)) {
    throw std::out_of_range("The time span is out of range");
  }
  return round<TimeSpan>(std::chrono::duration<double>(seconds));
}

DateTime FromUnixSeconds(double seconds) {
  if (!(seconds >= kFirstSecond && seconds < kEndSecond)) {
    throw std::out_of_range("The time is out of range");
  }
  return DateTime(SpanFromSeconds(seconds));
}

LocalTime ToLocal(DateTime time) { return LocalTime(time.time_since_epoch() + ZoneOffset(time)); }

DateTime FromLocal(LocalTime time) {
  // The offset depends on the instant that is sought; the second guess is right across a change.
  const DateTime reading(time.time_since_epoch());
  // Where a zone goes from +1 to +2 hours at 01:00 UTC, the reading 01:30 first gives 23:30 UTC;
  // the offset there is +1, so the result is 00:30 UTC.
  return reading - ZoneOffset(reading - ZoneOffset(reading));
}

}  // namespace Engine
