/// The rule for a player's name, which the game applies as it is typed and the server when it is
/// stored.
#pragma once

#include <cstddef>
#include <string_view>

namespace Engine {

/// Whether every character of the UTF-8 `name` shows on other players' screens and none of them
/// can break their lines: a name holds letters, marks, digits, punctuation, symbols and the plain
/// space, and is more than spaces. A joiner stands only between an emoji shown as one (with its
/// skin tone or presentation selector) and a pictograph; the selector only after a pictograph, or
/// after a digit, '#' or '*' that the keycap mark follows. While it `isBeingTyped` it may also be
/// blank, or end in a joiner or a keycap's selector that the next character will complete.
bool IsShowableName(std::string_view name, bool isBeingTyped = false);
/// How many characters of the UTF-8 `name` being typed do not show as they stand, blanks aside; so
/// an edit can be judged by whether it adds to them. Text that is not UTF-8 counts as all of them.
std::size_t CountUnshowable(std::string_view name);

}  // namespace Engine
