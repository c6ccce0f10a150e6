#include "engine/text/name_rule.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace Engine {
namespace {

constexpr UChar32 kJoiner = 0x200D;
constexpr UChar32 kEmojiPresentation = 0xFE0F;
constexpr UChar32 kKeycap = 0x20E3;
/// A braille cell with no dot: a symbol to the tables, and as blank as a space on the screen.
constexpr UChar32 kBlankBraille = 0x2800;

/// Nothing when the text is not UTF-8, long forms and surrogates included.
std::optional<std::vector<UChar32>> CodePoints(std::string_view text) {
  std::vector<UChar32> points;
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  for (int32_t at = 0; at < length;) {
    UChar32 point = 0;
    U8_NEXT(bytes, at, length, point);
    if (point < 0) return std::nullopt;
    points.push_back(point);
  }
  return points;
}

bool Has(UChar32 point, UProperty property) { return u_hasBinaryProperty(point, property) != 0; }

/// Those that show as nothing, or that steer the text rather than show, are refused; so are those
/// that nobody has given a meaning yet, since a later font may show them as nothing.
bool ShowsAlone(UChar32 point) {
  if (point == u' ') return true;
  if (Has(point, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) return false;
  switch (u_charType(point)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_PRIVATE_USE_CHAR:
    case U_UNASSIGNED:
    case U_SURROGATE:
    case U_SPACE_SEPARATOR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
      return false;
    default:
      return true;
  }
}

/// The digits, '#' and '*' are emoji only in a keycap.
bool IsKeycapBase(UChar32 point) {
  return point == u'#' || point == u'*' || (point >= u'0' && point <= u'9');
}

/// A pictograph that shows as an emoji once the presentation selector follows it.
bool TakesPresentation(UChar32 point) {
  return Has(point, UCHAR_EMOJI) && Has(point, UCHAR_EXTENDED_PICTOGRAPHIC);
}

/// A joiner ties an emoji to the next pictograph; one after a pictograph that shows as text, such
/// as '©', joins nothing and would pass for the name without it.
bool EndsAnEmoji(UChar32 point) {
  return point == kEmojiPresentation || Has(point, UCHAR_EMOJI_MODIFIER) ||
         (Has(point, UCHAR_EXTENDED_PICTOGRAPHIC) && Has(point, UCHAR_EMOJI_PRESENTATION));
}

/// What a joiner ties an emoji to must show as one too: a pictograph that shows as text, such as
/// '™', does so only with the presentation selector after it, which a name being typed may still
/// get.
bool StartsAnEmoji(const std::vector<UChar32>& points, std::size_t at, bool isBeingTyped) {
  if (!Has(points[at], UCHAR_EXTENDED_PICTOGRAPHIC)) return false;
  if (Has(points[at], UCHAR_EMOJI_PRESENTATION)) return true;
  return at + 1 < points.size() ? points[at + 1] == kEmojiPresentation : isBeingTyped;
}

std::size_t CountUnshowableIn(const std::vector<UChar32>& points, bool isBeingTyped) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < points.size(); ++at) {
    const UChar32 point = points[at];
    const std::optional<UChar32> before = at > 0 ? std::optional(points[at - 1]) : std::nullopt;
    const std::optional<UChar32> after =
        at + 1 < points.size() ? std::optional(points[at + 1]) : std::nullopt;
    bool shows = true;
    if (point == kJoiner) {
      shows = before && EndsAnEmoji(*before) &&
              (after ? StartsAnEmoji(points, at + 1, isBeingTyped) : isBeingTyped);
    } else if (point == kEmojiPresentation) {
      // After a digit it would show as nothing unless it makes a keycap.
      const bool isKeycap =
          before && IsKeycapBase(*before) && (after ? *after == kKeycap : isBeingTyped);
      shows = before && (TakesPresentation(*before) || isKeycap);
    } else {
      shows = ShowsAlone(point);
    }
    count += shows ? 0 : 1;
  }
  return count;
}

}  // namespace

bool IsShowableName(std::string_view name, bool isBeingTyped) {
  const auto points = CodePoints(name);
  if (!points || CountUnshowableIn(*points, isBeingTyped) > 0) return false;
  return isBeingTyped || std::ranges::any_of(*points, [](UChar32 point) {
           return point != u' ' && point != kBlankBraille;
         });
}

std::size_t CountUnshowable(std::string_view name) {
  const auto points = CodePoints(name);
  return points ? CountUnshowableIn(*points, true) : name.size();
}

}  // namespace Engine
