/*
 * Checks how numbers, times and text are formatted, parsed and converted: malformed input to a
 * parser gives an empty result, while an unknown format or encoding throws.
 */
#include "engine/text/formats.h"

#include <cmath>

#include "engine/text/unicode.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;
using FormatsTest = Testing::EngineTest;

TEST_F(FormatsTest, Numbers) {
  EXPECT_EQ(FormatNumber(1234567, "N"), "1,234,567.00");
  EXPECT_EQ(FormatNumber(1240, "N0"), "1,240");
  // 0.25 is exact in binary, so this is a true tie, and it rounds away from zero.
  EXPECT_EQ(FormatNumber(0.25F, "F1"), "0.3");
  EXPECT_EQ(FormatNumber(0.1F, "R"), "0.1");
  EXPECT_EQ(FormatNumber(7, "00"), "07");
  EXPECT_THROW(FormatNumber(7, "Q"), std::invalid_argument);

  EXPECT_EQ(ParseInt(" +42 "), 42);
  for (const char* bad : {"", "4 2", "1.5", "99999999999", "+-1"}) EXPECT_FALSE(ParseInt(bad));
}

TEST_F(FormatsTest, TimeSpans) {
  const TimeSpan span = 26h + 3min + 4s + 500ms;
  // 26 hours carry into 1 day and 2 hours. The fraction has seven digits, in steps of 100
  // nanoseconds.
  EXPECT_EQ(FormatTimeSpan(span), "1.02:03:04.5000000");
  EXPECT_EQ(FormatTimeSpan(-65s), "-00:01:05");
  EXPECT_EQ(FormatTimeSpan(65s, "G"), "0:00:01:05.0000000");
  EXPECT_EQ(FormatTimeSpan(span, R"(mm\:ss)"), "03:04");
  // A literal colon has to be escaped in a custom format.
  EXPECT_THROW(FormatTimeSpan(span, "mm:ss"), std::invalid_argument);
}

TEST_F(FormatsTest, DateTimesReadBackAndRefuseWhatIsNoTime) {
  // Noon, 34 minutes and 56 seconds on 1 January 2100 in UTC, beyond what a signed 32-bit count of
  // seconds holds.
  const DateTime time = FromUnixSeconds(4102490096);
  EXPECT_EQ(ParseDateTime(FormatDateTime(time)), time);
  EXPECT_EQ(FormatDateTime(time, "yyyy"), "2100");
  for (const char* bad : {"", "soon", "13/45/2020 1:00:00 PM"}) EXPECT_FALSE(ParseDateTime(bad));
  for (const double bad : {std::nan(""), 1e18, -1e12}) {
    EXPECT_THROW(FromUnixSeconds(bad), std::out_of_range);
  }
}

TEST_F(FormatsTest, Utf16AndPatterns) {
  // The emoji lies outside the basic plane and takes a surrogate pair: 1 + 1 + 2 units.
  EXPECT_EQ(ToUtf16("a鱼😀").size(), 4U);
  EXPECT_EQ(ToUtf8(ToUtf16("a鱼\xff")), "a鱼\uFFFD");
  EXPECT_TRUE(Pattern("^[一-龥]$").IsMatch(u"鱼"));
  EXPECT_FALSE(Pattern("^[一-龥]$").IsMatch(u"a"));
}

TEST_F(FormatsTest, TrimmingAndEncodings) {
  EXPECT_EQ(Trim("\u3000\t a 鱼\u00a0\n"), "a 鱼");
  EXPECT_EQ(Trim("  "), "");
  EXPECT_EQ(Encode("鱼", "UTF-16BE"), "\x9c\x7c");
  EXPECT_EQ(Decode("\xd3\xe3", "GB18030"), "鱼");
  EXPECT_EQ(Encode({}, "UTF-8"), "");
  EXPECT_THROW(Encode("a", "none-such"), std::invalid_argument);
}

}  // namespace
}  // namespace Engine
