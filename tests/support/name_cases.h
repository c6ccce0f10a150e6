/// Names that the game lets a player type and confirm, and the server stores, or neither does.
#pragma once

#include <string>
#include <vector>

namespace Testing {

struct NameCase {
  std::string name;
  bool isShowable;
};

inline const std::vector<NameCase> kNameCases = {
    {"Ann", true},
    {"小鱼", true},
    {"Ñandú-Ann", true},
    {"e\u0301te\u0301", true},
    {" Ann Lee ", true},
    {"🐟 fish", true},
    {"👨\u200D👩\u200D👧", true},
    {"👩🏽\u200D💻", true},
    {"🏳\uFE0F\u200D🌈", true},
    {"❤\uFE0F", true},
    {"1\uFE0F\u20E3", true},
    {"", false},
    {"   ", false},
    {"\u2800", false},
    {" \u2800 \u2800", false},
    {"A\u2800B", true},
    // They show as nothing.
    {"Ann\u2060", false},
    {"Ann\u00AD", false},
    {"Ann\u180E", false},
    {"A\u034Fnn", false},
    {"Ann\U000E0041", false},
    {"\U000E0001Ann", false},
    {"Ann\U000E007F", false},
    {"\u3164", false},
    {"\u115F", false},
    {"Ann\u200B", false},
    {"\u200C", false},
    {"\uFEFFAnn", false},
    {"Ann\uFE0E", false},
    // Joiners and selectors away from an emoji.
    {"\u200D", false},
    {"a\u200Db", false},
    {"\u200D👨", false},
    {"👨\u200D", false},
    {"👨\u200D\u200D👩", false},
    {"a\uFE0F", false},
    // Digits, '#', '*', '©' and '®' are emoji only in some forms: joined or selected elsewhere they
    // would look like a name without the joiner or the selector.
    {"1\u200D🐟", false},
    {"©\u200D🐟", false},
    {"®\u200D🐟", false},
    {"🐟\u200D1", false},
    // Nor to one that shows as text, unless the selector makes it an emoji.
    {"🐟\u200D©", false},
    {"🐟\u200D™", false},
    {"🐟\u200D©\uFE0F", true},
    {"Ann1\uFE0F", false},
    {"#\uFE0F", false},
    {"1\uFE0F\u200D🐟", false},
    {"©\uFE0F", true},
    {"*\uFE0F\u20E3", true},
    {"❤\uFE0F\u200D🔥", true},
    // They break lines, turn the text around or mean nothing yet.
    {"two\nlines", false},
    {"\x7f", false},
    {"\u0085", false},
    {"\u202Eevil", false},
    {"\u2066isolated\u2069", false},
    {"\u200Eleft", false},
    {"\u061Cmark", false},
    {"line\u2028break", false},
    {"para\u2029graph", false},
    {"Ann\u00A0Lee", false},
    {"Ann\u3000", false},
    {"Ann\u200A", false},
    {"\uE000", false},
    {"\U000F0000", false},
    {"\u0378", false},
};

}  // namespace Testing
