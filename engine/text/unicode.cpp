/*
 * Wraps ICU for strings held as UTF-8 or UTF-16. Encodings convert through one shared routine,
 * cursor steps through another, and both report trouble their own way: a conversion throws, a step
 * falls back to a nearby place. Patterns compile once and are then matched against UTF-16 text,
 * with fresh matching state for each call.
 */
#include "engine/text/unicode.h"

#include <algorithm>
#include <stdexcept>

#include <unicode/brkiter.h>
#include <unicode/regex.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/utf16.h>

namespace Engine {
namespace {

icu::UnicodeString Copy(std::u16string_view text) {
  return {text.data(), static_cast<int32_t>(text.size())};
}

std::string Convert(std::string_view text, const std::string& from, const std::string& to) {
  // No encoding needs more than four bytes for one of another, besides a mark and shift codes.
  std::string converted(4 * text.size() + 16, '\0');
  UErrorCode status = U_ZERO_ERROR;
  // An empty view may hold a null pointer, which ICU refuses even for a length of 0, so a literal
  // is passed then.
  const int32_t size = ucnv_convert(
      to.c_str(), from.c_str(), converted.data(), static_cast<int32_t>(converted.size()),
      text.empty() ? "" : text.data(), static_cast<int32_t>(text.size()), &status);
  if (U_FAILURE(status)) throw std::invalid_argument("Cannot convert " + from + " to " + to);
  converted.resize(size);
  return converted;
}

/// Moves from `at` by one whole character in `direction`.
int StepCharacter(std::u16string_view text, int at, int direction) {
  const auto length = static_cast<int>(text.size());
  UErrorCode status = U_ZERO_ERROR;
  // Made anew each time: it is for a key press, and the iterator is not for several threads.
  std::unique_ptr<icu::BreakIterator> characters(
      icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  // Without break rules the step is one UTF-16 unit, kept within the text.
  if (U_FAILURE(status)) return std::clamp(at + direction, 0, length);
  UText* units = utext_openUChars(nullptr, text.data(), length, &status);
  characters->setText(units, status);
  const int32_t place = direction < 0 ? characters->preceding(std::clamp(at, 0, length))
                                      : characters->following(std::clamp(at, 0, length));
  utext_close(units);
  // `DONE` is -1, not a place. It comes back for a step before 0 or past the length, so the caller
  // gets that end instead.
  if (U_FAILURE(status) || place == icu::BreakIterator::DONE) return direction < 0 ? 0 : length;
  return place;
}

}  // namespace

int CharacterBefore(std::u16string_view text, int at) { return StepCharacter(text, at, -1); }
int CharacterAfter(std::u16string_view text, int at) { return StepCharacter(text, at, 1); }

std::u16string ToUtf16(std::string_view utf8) {
  const auto text = icu::UnicodeString::fromUTF8(utf8);
  return {text.getBuffer(), static_cast<std::size_t>(text.length())};
}

std::u16string ToUtf16(char32_t character) {
  if (U16_LENGTH(character) == 1) return {static_cast<char16_t>(character)};
  // U+1F600 becomes the pair D83D DE00.
  return {U16_LEAD(character), U16_TRAIL(character)};
}

std::string ToUtf8(std::u16string_view utf16) {
  std::string utf8;
  // An unpaired surrogate becomes U+FFFD.
  return Copy(utf16).toUTF8String(utf8);
}

std::string Encode(std::string_view utf8, const std::string& encoding) {
  return Convert(utf8, "UTF-8", encoding);
}

std::string Decode(std::string_view bytes, const std::string& encoding) {
  return Convert(bytes, encoding, "UTF-8");
}

std::string Trim(std::string_view text) {
  const std::u16string units = ToUtf16(text);
  // Looks into `units`, which has to outlive it. Testing single units is enough, since no white
  // space lies outside the first 65,536 characters and half a pair never counts as one.
  std::u16string_view rest = units;
  while (!rest.empty() && u_isUWhiteSpace(rest.front()) != 0) rest.remove_prefix(1);
  while (!rest.empty() && u_isUWhiteSpace(rest.back()) != 0) rest.remove_suffix(1);
  return ToUtf8(rest);
}

// Defined here so that the header needs no ICU. Copies of a `Pattern` share one of these, and it
// is not changed once built.
struct Pattern::Compiled {
  std::unique_ptr<icu::RegexPattern> pattern;
};

Pattern::Pattern(std::string_view expression) {
  UErrorCode status = U_ZERO_ERROR;
  auto compiled = std::make_shared<Compiled>();
  compiled->pattern.reset(
      icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(expression), 0, status));
  if (U_FAILURE(status)) throw std::invalid_argument("Invalid pattern " + std::string(expression));
  _compiled = std::move(compiled);
}

bool Pattern::IsMatch(std::u16string_view text) const {
  UErrorCode status = U_ZERO_ERROR;
  // The matcher refers to this string instead of copying it, so it is declared first and destroyed
  // last.
  const icu::UnicodeString subject = Copy(text);
  const std::unique_ptr<icu::RegexMatcher> matcher(_compiled->pattern->matcher(subject, status));
  // An error, in making the matcher or during the search, counts as no match.
  return U_SUCCESS(status) && matcher->find(status) != 0;
}

}  // namespace Engine
