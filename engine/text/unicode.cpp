#include "engine/text/unicode.h"

#include <stdexcept>

#include <unicode/regex.h>

namespace Engine {
namespace {

icu::UnicodeString Copy(std::u16string_view text) {
  return {text.data(), static_cast<int32_t>(text.size())};
}

}  // namespace

std::u16string ToUtf16(std::string_view utf8) {
  const auto text = icu::UnicodeString::fromUTF8(utf8);
  return {text.getBuffer(), static_cast<std::size_t>(text.length())};
}

std::string ToUtf8(std::u16string_view utf16) {
  std::string utf8;
  return Copy(utf16).toUTF8String(utf8);
}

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
  const icu::UnicodeString subject = Copy(text);
  const std::unique_ptr<icu::RegexMatcher> matcher(_compiled->pattern->matcher(subject, status));
  return U_SUCCESS(status) && matcher->find(status) != 0;
}

}  // namespace Engine
