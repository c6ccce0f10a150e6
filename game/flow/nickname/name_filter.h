/// What a nickname may contain, and how long it may be.
#pragma once

#include <string>
#include <string_view>

namespace Ovanta::NameFilter {

inline constexpr int kMaxNameLength = 16;

/// Whether the character may not be typed.
bool NeedFilt(char16_t checkChar);

/// Chinese and full-width characters count twice.
int LengthOfName(std::string_view text);
inline bool IsMaxLength(std::string_view text) { return LengthOfName(text) >= kMaxNameLength; }

/// `word` with what the censor service rejects masked; unchanged when that gives no verdict, and
/// when the service cannot be reached or fails, which is logged as a warning.
std::string WordsFilt(const std::string& word);

}  // namespace Ovanta::NameFilter
