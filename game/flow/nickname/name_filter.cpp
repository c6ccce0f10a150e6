#include "game/flow/nickname/name_filter.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/text/unicode.h"
#include "game/flow/censor/censor_text_filter.h"

namespace Ovanta::NameFilter {
namespace {

struct Patterns {
  std::array<Pattern, 3> filtPatterns{
      Pattern(R"(\p{Cs})"),
      // Control characters, those that turn the text around and those that show as nothing would
      // break other players' lines, or let a name pass for another; the server refuses them too.
      Pattern(R"([\p{Cc}\u061C\u200B-\u200F\u2028\u2029\u202A-\u202E\u2066-\u2069\uFEFF])"),
      Pattern(R"(^[\u0021,\u0022,\u0028,\u0029,\u002C,\u002E,\u002F,\u003C,\u003E,\u003F,)"
              R"(\u005C,\u007B,\u007D,\u3002,\uFF0C,\uFF01,\uFF09,\uFF08]$)"),
  };
  Pattern wide{R"(^[\u4E00-\u9FA5]|[\uFF00-\uFFFF]$)"};
};

}  // namespace

bool NeedFilt(char16_t checkChar) {
  return std::ranges::any_of(Service<Patterns>().filtPatterns, [&](const Pattern& pattern) {
    return pattern.IsMatch({&checkChar, 1});
  });
}

int LengthOfName(std::string_view text) {
  int length = 0;
  for (const char16_t unit : ToUtf16(text)) {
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
