/*
 * Turns hexadecimal colour text into a `Color` by way of one 32-bit number.
 */
#include "engine/math/color.h"

#include <charconv>
#include <cstdint>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no hexadecimal digit, so "#12345g" falls short of
  // `end` and is refused.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Six digits gain full opacity: "#ff8000" becomes 0xff8000ff.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto byte = [bits](int shift) { return static_cast<int>(bits >> shift & 0xff); };
  return FromBytes(byte(24), byte(16), byte(8), byte(0));
}

}  // namespace Engine
