/// Texts are UTF-8 throughout. These are for the rules that count UTF-16 units, and for patterns.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// What is not well formed becomes U+FFFD.
std::u16string ToUtf16(std::string_view utf8);
/// One character's units, one or a pair.
std::u16string ToUtf16(char32_t character);
std::string ToUtf8(std::u16string_view utf16);

/// To and from an encoding such as "UTF-16LE" or "GB18030", with no byte-order mark added or
/// removed. What is not well formed is replaced. An unknown name throws `std::invalid_argument`.
std::string Encode(std::string_view utf8, const std::string& encoding);
std::string Decode(std::string_view bytes, const std::string& encoding);

/// The UTF-16 place of the whole character (what a reader takes for one, such as a joined emoji)
/// before or after the place `at`; the text's start or end where there is none.
int CharacterBefore(std::u16string_view text, int at);
int CharacterAfter(std::u16string_view text, int at);

/// Without the white space, of any script, at its ends.
std::string Trim(std::string_view text);

/// A regular expression.
class Pattern {
 public:
  /// Throws `std::invalid_argument`.
  explicit Pattern(std::string_view expression);

  /// Whether it matches anywhere in `text`.
  bool IsMatch(std::u16string_view text) const;

 private:
  struct Compiled;
  std::shared_ptr<const Compiled> _compiled;
};

}  // namespace Engine
