/*
 * Writes and reads numbers, time spans and dates, with ICU supplying the culture's patterns and
 * symbols. Numbers go through Format, which either takes a cached ICU formatter or prints the
 * shortest text and swaps in the culture's decimal separator. Time spans are put together by hand
 * from a small pattern language. Dates are shifted to the local reading first and then formatted
 * as if in GMT; ParseDateTime takes the same steps backwards. ParseInt and ParseFloat ignore the
 * culture.
 */
#include "engine/text/formats.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <unicode/decimfmt.h>
#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>

#include "engine/core/service.h"

namespace Engine {
namespace {

using namespace std::chrono;

[[noreturn]] void BadFormat(std::string_view format) {
  throw std::invalid_argument(fmt::format("\"{}\" is not a valid format", format));
}

/// A device without a culture of its own gets the American one.
icu::Locale Culture() {
  const icu::Locale& device = icu::Locale::getDefault();
  const bool isUnset = std::string_view(device.getVariant()) == "POSIX" ||
                       std::string_view(device.getLanguage()) == "c";
  return isUnset ? icu::Locale::getUS() : device;
}

/// Newer cultures put narrow spaces into times, which few fonts have.
std::string ToUtf8(icu::UnicodeString text) {
  std::string utf8;
  return text.findAndReplace(u"\u202f", u" ").toUTF8String(utf8);
}

icu::UnicodeString FromUtf8(std::string_view text) { return icu::UnicodeString::fromUTF8(text); }

// Turns a short format into an ICU pattern: "N1" gives "#,##0.0", "F" gives "0.00", "P0" gives
// "#,##0%" and "D3" gives "000". Text that begins with 0 or # is a pattern already. `format` must
// not be empty, as its first character is read.
std::string NumberPattern(std::string_view format) {
  if (format.find_first_of("0#") == 0) return std::string(format);
  const std::optional<int> count = format.size() > 1 ? ParseInt(format.substr(1)) : std::nullopt;
  if (format.size() > 1 && (!count || *count < 0 || *count > 99)) BadFormat(format);
  const std::string decimals = count == 0 ? "" : "." + std::string(count.value_or(2), '0');
  switch (std::toupper(static_cast<unsigned char>(format.front()))) {
    case 'N':
      return "#,##0" + decimals;
    case 'F':
      return "0" + decimals;
    case 'P':
      return "#,##0" + decimals + "%";
    case 'D':
      return std::string(std::max(count.value_or(1), 1), '0');
    default:
      BadFormat(format);
  }
}

/// Formatters are slow to make, and labels format every frame.
class NumberFormats {
 public:
  // The reference stays valid as more formats are added, since map nodes do not move. The key is
  // the format alone, so a formatter keeps the culture it was made with. A bad format throws
  // before anything is stored.
  const icu::DecimalFormat& Get(std::string_view format) {
    if (const auto known = _formats.find(format); known != _formats.end()) return known->second;
    UErrorCode status = U_ZERO_ERROR;
    icu::DecimalFormat made(FromUtf8(NumberPattern(format)),
                            icu::DecimalFormatSymbols(Culture(), status), status);
    if (U_FAILURE(status)) BadFormat(format);
    // ICU rounds ties to the even digit by default; with this, 0.125 as "F2" gives 0.13 and not
    // 0.12.
    made.setRoundingMode(icu::DecimalFormat::kRoundHalfUp);
    return _formats.emplace(format, made).first->second;
  }

  std::string DecimalSeparator() {
    using Symbols = icu::DecimalFormatSymbols;
    return ToUtf8(Get("F").getDecimalFormatSymbols()->getSymbol(Symbols::kDecimalSeparatorSymbol));
  }

 private:
  std::map<std::string, icu::DecimalFormat, std::less<>> _formats;
};

template <class T>
std::string Format(T value, std::string_view format) {
  auto& formats = Service<NumberFormats>();
  if (!format.empty() && format != "R" && format != "G") {
    icu::UnicodeString text;
    return ToUtf8(formats.Get(format).format(value, text));
  }
  // fmt writes a point whatever the culture, so 1.5 becomes "1,5" where the separator is a comma.
  // Text without a point is returned as it is.
  std::string text = fmt::format("{}", value);
  const auto point = text.find('.');
  return point == text.npos ? text : text.replace(point, 1, formats.DecimalSeparator());
}

icu::SimpleDateFormat DateFormat(std::string_view format) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::DateTimePatternGenerator> patterns(
      icu::DateTimePatternGenerator::createInstance(Culture(), status));
  if (U_FAILURE(status)) BadFormat(format);
  const icu::UnicodeString date = patterns->getBestPattern(u"yMd", status);
  // The "j" asks for the culture's own choice between a 12-hour and a 24-hour clock.
  const icu::UnicodeString time = patterns->getBestPattern(u"jms", status);
  icu::UnicodeString pattern = format == "d" ? date : format == "T" ? time : FromUtf8(format);
  if (format.empty() || format == "G") pattern = date + u" " + time;

  // The pattern gets plain spaces as well, so that parsing matches the text that ToUtf8 has
  // written.
  icu::SimpleDateFormat made(pattern.findAndReplace(u"\u202f", u" "), Culture(), status);
  if (U_FAILURE(status)) BadFormat(format);
  made.setTimeZone(*icu::TimeZone::getGMT());  // It is given local readings.
  // A date such as the 32nd of a month is refused when parsed, not carried over into the next
  // month.
  made.setLenient(false);
  return made;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
  // For blank text the search finds nothing, and npos + 1 wraps to 0; the empty rest then fails in
  // from_chars.
  text = text.substr(0, text.find_last_not_of(kSpace) + 1);
  // from_chars takes a minus but no plus. The plus of "+-5" is left in place so that the text is
  // refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Text left over, as in "12x", and a value too large for T both give nothing.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// Each overload keeps its type down to Format: 0.1f widened to a double would print as
// 0.10000000149011612.
std::string FormatNumber(double value, std::string_view format) { return Format(value, format); }
std::string FormatNumber(float value, std::string_view format) { return Format(value, format); }
std::string FormatNumber(int value, std::string_view format) { return Format(value, format); }

// The named formats call this method again with a pattern and add the sign and fraction
// themselves; a pattern drops the sign, so it appears once. A span of 36 hours and 1.5 seconds
// gives "1.12:00:01.5000000" for "c".
std::string FormatTimeSpan(TimeSpan span, std::string_view format) {
  const std::string sign = span < TimeSpan::zero() ? "-" : "";
  const auto wholeDays = floor<days>(abs(span));
  const hh_mm_ss clock(abs(span) - wholeDays);
  // Padded to seven digits, one for each decimal place of a tick: 5 milliseconds are 50,000 ticks,
  // or "0050000".
  const std::string fraction = fmt::format("{:07}", clock.subseconds().count());
  if (format == "G") {
    return sign + FormatTimeSpan(span, R"(d\:hh\:mm\:ss)") +
           Service<NumberFormats>().DecimalSeparator() + fraction;
  }
  if (format.empty() || format == "c") {
    return sign +
           FormatTimeSpan(span, wholeDays.count() > 0 ? R"(d\.hh\:mm\:ss)" : R"(hh\:mm\:ss)") +
           (clock.subseconds().count() > 0 ? "." + fraction : "");
  }

  const std::int64_t parts[] = {wholeDays.count(), clock.hours().count(), clock.minutes().count(),
                                clock.seconds().count()};
  std::string text;
  for (std::string_view rest = format; !rest.empty();) {
    // The length of a run of one letter is its least width: "hh" shows 7 hours as "07", while "d"
    // shows 12 days in full.
    std::size_t run = std::min(rest.find_first_not_of(rest.front()), rest.size());
    if (const auto part = std::string_view("dhms").find(rest.front()); part != rest.npos) {
      text += fmt::format("{:0{}}", parts[part], run);
    } else if (rest.front() == 'f') {
      // Digits are cut off, not rounded: "ff" shows 0.129 seconds as "12".
      text += fraction.substr(0, run);
    } else if (rest.front() == '\\' && rest.size() > 1) {
      text += rest[1];
      // The backslash and the character behind it are passed over together, whatever run was
      // counted. A lone backslash at the end is a bad format.
      run = 2;
    } else {
      BadFormat(format);
    }
    rest.remove_prefix(run);
  }
  return text;
}

std::string FormatDateTime(DateTime time, std::string_view format) {
  // ICU counts in milliseconds. Rounding down keeps a time before 1970 within its own second.
  const auto reading = floor<milliseconds>(ToLocal(time)).time_since_epoch().count();
  icu::UnicodeString text;
  return ToUtf8(DateFormat(format).format(static_cast<UDate>(reading), text));
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
  const icu::UnicodeString source = FromUtf8(text);
  icu::ParsePosition position;
  const UDate reading = DateFormat("G").parse(source, position);
  // A failed parse leaves the position at 0, short of the end. Empty text needs its own test, as
  // its end is 0 too.
  if (text.empty() || position.getIndex() != source.length()) return std::nullopt;
  try {
    return FromLocal(LocalTime(SpanFromSeconds(reading / 1000)));
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

std::string SystemLanguage() { return Culture().getLanguage(); }

}  // namespace Engine
