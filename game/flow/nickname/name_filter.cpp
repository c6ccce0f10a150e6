/*
 * Judges nicknames in three ways: single characters by pattern, whole texts by counting unshowable
 * characters, and words by the censor service. The first two answer at once and suit validation
 * during typing, while WordsFilt is a task to be awaited.
 */
#include "game/flow/nickname/name_filter.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/text/name_rule.h"
#include "engine/text/unicode.h"
#include "game/flow/censor/censor_text_filter.h"

namespace Ovanta::NameFilter {
namespace {

struct Patterns {
  Pattern filtPattern{R"(^[\u0021,\u0022,\u0028,\u0029,\u002C,\u002E,\u002F,\u003C,\u003E,\u003F,)"
                      R"(\u005C,\u007B,\u007D,\u3002,\uFF0C,\uFF01,\uFF09,\uFF08]$)"};
  // Each alternative has just one of the two anchors, which is enough because LengthOfName passes
  // a single UTF-16 unit.
  Pattern wide{R"(^[\u4E00-\u9FA5]|[\uFF00-\uFFFF]$)"};
};

}  // namespace

bool NeedFilt(char32_t checkChar) {
  // The pattern matches exactly one UTF-16 unit, so a character above U+FFFF, which takes two, is
  // never filtered here.
  return Service<Patterns>().filtPattern.IsMatch(ToUtf16(checkChar));
}

bool IsShowableWith(std::string_view text, int unitIndex, std::string_view added) {
  std::u16string units = ToUtf16(text);
  // The index is raised to 0 before the cast: -1 would otherwise become a huge unsigned number and
  // insert at the end instead of the start. An index past the end appends.
  units.insert(std::min(static_cast<std::size_t>(std::max(unitIndex, 0)), units.size()),
               ToUtf16(added));
  return CountUnshowable(ToUtf8(units)) <= CountUnshowable(text);
}

bool IsShowable(std::string_view name) { return IsShowableName(name); }

int LengthOfName(std::string_view text) {
  int length = 0;
  for (const char16_t unit : ToUtf16(text)) {
    // "ab中" gives 1 + 1 + 2 = 4. An emoji above U+FFFF is two surrogates, neither in the wide
    // ranges, and so counts 2.
    length += Service<Patterns>().wide.IsMatch({&unit, 1}) ? 2 : 1;
  }
  return length;
}

Task<std::string> WordsFilt(std::string word, CancellationToken ct) {
  const CensorTextFilter::Verdict verdict =
      co_await CensorTextFilter::FilterAside(word, kCheckLimit, std::move(ct));
  if (verdict.failure) {
    // A player can do nothing about the service, so the name goes on as it was typed.
    Log::Warning("The name was not checked: {}", Log::Describe(verdict.failure));
  }
  co_return verdict.isChecked ? verdict.text : word;
}

}  // namespace Ovanta::NameFilter
