/// What a nickname may contain, and how long it may be.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/tasks/task.h"
#include "game/prelude.h"

namespace Ovanta::NameFilter {

inline constexpr int kMaxNameLength = 16;
/// For the whole check, token included.
inline constexpr std::chrono::milliseconds kCheckLimit{5000};

/// Whether the character may not be typed, whatever is around it.
bool NeedFilt(char32_t checkChar);

/// Whether putting `added` in at `unitIndex`, in UTF-16 units, leaves no more characters that the
/// server would refuse than the name had. It looks at the whole text, since a joiner or an emoji's
/// presentation selector shows only within an emoji; and only at what the edit adds, so that an old
/// name with a character refused today can still be mended.
bool IsShowableWith(std::string_view text, int unitIndex, std::string_view added);
/// Whether the whole name would be stored, blanks and unfinished emoji refused.
bool IsShowable(std::string_view name);

/// Chinese and full-width characters count twice.
int LengthOfName(std::string_view text);
inline bool IsMaxLength(std::string_view text) { return LengthOfName(text) >= kMaxNameLength; }

/// `word` with what the censor service rejects masked; unchanged when that gives no verdict, and
/// when the service cannot be reached, fails or takes longer than `kCheckLimit`, which is logged as
/// a warning. The frames go on meanwhile.
Task<std::string> WordsFilt(std::string word, CancellationToken ct);

}  // namespace Ovanta::NameFilter
