/// Points in time and spans of it, in ticks of 100 nanoseconds.
#pragma once

#include <chrono>
#include <cstdint>

namespace Engine {

using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// An instant; its default is 1970-01-01 UTC. It is shown and taken apart in the device's zone.
using DateTime = std::chrono::sys_time<TimeSpan>;

/// The reading of a clock in the device's zone, for calendar arithmetic.
using LocalTime = std::chrono::local_time<TimeSpan>;

/// The start of the year 1, which stands for "no time".
inline constexpr DateTime kZeroDateTime{std::chrono::seconds(-62'135'596'800)};

/// The wall clock, which a test can set.
DateTime DateTimeNow();

/// Both throw `std::out_of_range` for a number that is not finite or lies beyond the years 1 to
/// 9999.
TimeSpan SpanFromSeconds(double seconds);
DateTime FromUnixSeconds(double seconds);

inline double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }

LocalTime ToLocal(DateTime time);
DateTime FromLocal(LocalTime time);

}  // namespace Engine
