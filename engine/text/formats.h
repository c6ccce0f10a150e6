/// Numbers and times as text, in the device's culture. An unknown format throws
/// `std::invalid_argument`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/date_time.h"

namespace Engine {

/// "N" (grouped), "F" (fixed) and "P" (percent) with a count of decimals, two without; "D" with a
/// least count of digits; "R", "G" and "" for the shortest text that reads back; or a pattern such
/// as "00" or "#,##0.#".
std::string FormatNumber(double value, std::string_view format);
std::string FormatNumber(float value, std::string_view format);
std::string FormatNumber(int value, std::string_view format);

/// "" or "c" for [-][d.]hh:mm:ss[.fffffff]; "G" for [-]d:hh:mm:ss.fffffff; or a pattern of d, h, m,
/// s and f, with other characters behind a backslash ("mm\\:ss"), which shows no sign.
std::string FormatTimeSpan(TimeSpan span, std::string_view format = "");

/// "G" or "" for the short date with the long time, "d" and "T" for one of them; or a pattern such
/// as "yyyy-MM-dd HH:mm".
std::string FormatDateTime(DateTime time, std::string_view format = "G");

/// Reads what "G" writes.
std::optional<DateTime> ParseDateTime(std::string_view text);

/// A whole decimal number, with optional sign and surrounding white space.
std::optional<int> ParseInt(std::string_view text);
/// The same with a point as the decimal separator, and an optional exponent.
std::optional<float> ParseFloat(std::string_view text);

/// The device's language as a two-letter code, such as "en" or "zh".
std::string SystemLanguage();

}  // namespace Engine
