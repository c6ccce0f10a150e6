/// Texts are UTF-8 throughout. These are for the rules that count UTF-16 units, and for patterns.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// What is not well formed becomes U+FFFD.
std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);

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
