/*
 * Turns a text into letters with pen positions in a box. The constructor does the work in a fixed
 * order: it measures the letters, breaks them into lines, shrinks until they fit, perhaps cuts a
 * single line, and places the pens. Lines are index ranges into `_letters`, with widths in font
 * sizes, so a new font size needs new breaks but no new measuring. Drawing and `InkBounds` then
 * walk the placed letters.
 */
#include "engine/font/text_layout.h"

#include <algorithm>
#include <limits>
#include <optional>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>

#include "engine/core/service.h"
#include "engine/font/font.h"
#include "engine/render/painter.h"

namespace Engine {
namespace {

// Both in font sizes. The baseline lies so that capitals are in the middle of their line.
constexpr float kLineHeight = 1.25F;
constexpr float kBaseline = 0.975F;

// From 20 with a least size of 19, the sizes tried are 19.2 and then 19 itself.
constexpr float kShrinkStep = 0.96F;
/// Lets a text fit the box that was measured from it.
constexpr float kSlack = 0.01F;

// One iterator serves every layout and holds one text at a time, which is why `ReadLetters` stores
// the breaks in the letters.
struct LineBreaker {
  LineBreaker() {
    UErrorCode status = U_ZERO_ERROR;
    // The root locale keeps the breaks independent of the device's language.
    rules.reset(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) != 0) throw std::runtime_error("The rules for line breaks are missing");
  }

  std::unique_ptr<icu::BreakIterator> rules;
};

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Rect& box)
    : _text(text),
      _style(style),
      _box(box),
      _font(style.font ? style.font : Font::Default()),
      _fontSize(std::max(style.fontSize, 0.0F)) {
  ReadLetters();
  std::vector<Line> lines = BreakLines();
  // The clamp to the least size ends the loop, and a least size of 0 turns shrinking off.
  while (style.minFontSize > 0 && _fontSize > style.minFontSize && !Fits(lines)) {
    _fontSize = std::max(_fontSize * kShrinkStep, style.minFontSize);
    lines = BreakLines();
  }
  if (style.ellipsis && box.width > 0 && lines.size() == 1 && !Fits(lines)) CutToBox(lines.front());
  Place(lines);
}

void TextLayout::Update(std::string_view text, const TextStyle& style, const Rect& box) {
  // The constructor always leaves a font, so a layout without one has not been made yet, even if
  // all the inputs are equal.
  if (!_font || text != _text || style != _style || box != _box) *this = {text, style, box};
}

float TextLayout::PenX(int index) const {
  // Indices count UTF-16 units and ascend. One beyond the last letter gives the end of the last
  // line.
  const auto letter = std::ranges::lower_bound(_letters, index, {}, &Letter::index);
  return letter != _letters.end() ? letter->pen.x : _endX;
}

void TextLayout::ForEachGlyph(
    float pixelSize,
    const std::function<void(const GlyphAtlas::Slot&, const Rect&, const Rect&)>& take) const {
  for (const Letter& letter : _letters) {
    const Font::Glyph& glyph = _font->GetGlyph(letter.code, pixelSize);
    if (glyph.slot.page == nullptr) continue;
    // The shift centres a digit in its column; the stored pen stays at the column's left edge,
    // which is what `PenX` returns.
    const Vector2 pen = letter.pen + Vector2(letter.shift * _fontSize, 0);
    const auto placed = [&](const Rect& rect) {
      return Rect::FromCorners(pen + rect.Min() * _fontSize, pen + rect.Max() * _fontSize);
    };
    take(glyph.slot, placed(glyph.rect), placed(glyph.ink));
  }
}

void TextLayout::Draw(Painter& painter, const Matrix4& toWorld, Color color,
                      const Material* material) const {
  const View& view = painter.GetView();
  // With w at 0 only scale and rotation count, not position. Clip space is 2 wide, hence the half:
  // an upright 0.1 on a view 480 high is 24 pixels.
  const Vector2 em = view.viewProjection * toWorld * Vector4(0, _fontSize, 0, 0);
  const float pixelSize = glm::length(em * Vector2(view.size) * 0.5F);
  // Put this way round, the test also turns away NaN.
  if (!(pixelSize >= 1)) return;
  ForEachGlyph(pixelSize, [&](const GlyphAtlas::Slot& slot, const Rect& at, const Rect&) {
    painter.Use(slot.page, material);
    painter.Quad(toWorld, at, color, slot.uv);
  });
}

Rect TextLayout::InkBounds(float pixelSize) const {
  std::optional<Rect> ink;
  if (pixelSize >= 1) {
    ForEachGlyph(pixelSize, [&](const GlyphAtlas::Slot&, const Rect&, const Rect& at) {
      ink = ink ? Rect::FromCorners(glm::min(ink->Min(), at.Min()), glm::max(ink->Max(), at.Max()))
                : at;
    });
  }
  // Spaces alone, or a size below one pixel, leave no ink and give an empty rectangle at the
  // corner of the bounds.
  return ink.value_or(Rect{_bounds.x, _bounds.y, 0, 0});
}

void TextLayout::ReadLetters() {
  const auto text = icu::UnicodeString::fromUTF8(_text);
  icu::BreakIterator* rules = _style.wrap ? Service<LineBreaker>().rules.get() : nullptr;
  if (rules != nullptr) rules->setText(text);
  // Every digit takes the width of a zero, so that figures and ranks line up in columns.
  const float figure = _font->Advance(U'0');
  // Steps by whole code points: one outside the basic plane takes two units, so indices may run 0,
  // 2, 3.
  for (int index = 0; index < text.length(); index = text.moveIndex32(index, 1)) {
    const auto code = static_cast<char32_t>(text.char32At(index));
    const bool isDigit = code >= U'0' && code <= U'9';
    const float advance = _font->Advance(code);
    // A digit 0.4 wide in a column of 0.6 advances by 0.6 and is shifted by 0.1.
    _letters.push_back({code,
                        index,
                        isDigit ? figure : advance,
                        rules != nullptr && rules->isBoundary(index) != 0,
                        {},
                        isDigit ? (figure - advance) / 2 : 0});
  }
}

// Ends a line after a line feed, at the end of the text, or before the visible letter that passes
// `room`. Spaces move the pen but not the width, so they may hang over the edge.
TextLayout::Line TextLayout::TakeLine(std::size_t begin, float room) const {
  Line line{begin, begin};
  Line atLastBreak = line;
  float pen = 0;
  while (line.end < _letters.size()) {
    const Letter& letter = _letters[line.end];
    // Copies the line as it stands before this letter, to go back to. With letters 1 wide and a
    // room of 5, "one two" overflows at the w and goes back to end 4, width 3.
    if (letter.mayStartLine) atLastBreak = line;
    pen += letter.advance;
    if (letter.code > U' ') {
      // The first letter is taken even if it is too wide; otherwise the line would be empty and
      // `BreakLines` would never end.
      if (pen > room && line.end > begin) {
        line.splitsWord = true;
        return atLastBreak.end > begin ? atLastBreak : line;
      }
      line.width = pen;
    }
    ++line.end;
    if (letter.code == U'\n') break;
  }
  return line;
}

std::vector<TextLayout::Line> TextLayout::BreakLines() const {
  // Advances are in font sizes, so the box is too: 100 wide at size 20 gives a room of about 5.
  const float room = _style.wrap && _box.width > 0 ? (_box.width + kSlack) / _fontSize
                                                   : std::numeric_limits<float>::infinity();
  // Taken unconditionally, so an empty text still has one line, on which `front`, `back` and the
  // maximum in `SizeOf` rely. A line feed at the very end opens no further line.
  std::vector<Line> lines{TakeLine(0, room)};
  while (lines.back().end < _letters.size()) lines.push_back(TakeLine(lines.back().end, room));
  if (_style.wrap) KeepTheLastLineCompany(lines, room);
  return lines;
}

// Moves the last breakable piece down when the last line has a single character, punctuation
// aside. With letters 1 wide and a room of 8, "aa bb cc" and "d" become "aa bb" and "cc d".
void TextLayout::KeepTheLastLineCompany(std::vector<Line>& lines, float room) const {
  if (lines.size() < 2) return;
  Line& before = lines[lines.size() - 2];
  Line& last = lines.back();
  // This break was written in the text, so it stays.
  if (_letters[before.end - 1].code == U'\n') return;
  const auto isCharacter = [](const Letter& letter) {
    return letter.code > U' ' && u_ispunct(static_cast<UChar32>(letter.code)) == 0;
  };
  const auto first = _letters.begin();
  if (std::count_if(first + static_cast<std::ptrdiff_t>(last.begin),
                    first + static_cast<std::ptrdiff_t>(last.end), isCharacter) != 1) {
    return;
  }
  std::size_t end = before.end - 1;
  while (end > before.begin && !_letters[end].mayStartLine) --end;
  // The only break is at the line's start, and moving everything would leave the line empty.
  if (end == before.begin) return;
  const Line moved = TakeLine(end, room);
  // The longer last line must still hold the rest of the text, or another line would be needed.
  if (moved.end != last.end) return;
  before.end = end;
  // Measured anew as in `TakeLine`, without the spaces at the end.
  before.width = 0;
  float pen = 0;
  for (std::size_t at = before.begin; at < end; ++at) {
    pen += _letters[at].advance;
    if (_letters[at].code > U' ') before.width = pen;
  }
  last = moved;
}

Vector2 TextLayout::SizeOf(const std::vector<Line>& lines) const {
  return Vector2(std::ranges::max(lines, {}, &Line::width).width,
                 static_cast<float>(lines.size()) * kLineHeight) *
         _fontSize;
}

bool TextLayout::Fits(const std::vector<Line>& lines) const {
  const Vector2 size = SizeOf(lines);
  // A single line may be higher than the box, so height alone never shrinks it. A split word
  // counts as a misfit, so shrinking goes on until words are whole or the least size is reached.
  return size.x <= _box.width + kSlack && (lines.size() == 1 || size.y <= _box.height + kSlack) &&
         std::ranges::none_of(lines, &Line::splitsWord);
}

void TextLayout::CutToBox(Line& line) {
  constexpr char32_t kEllipsis = U'\u2026';
  const float room = (_box.width + kSlack) / _fontSize - _font->Advance(kEllipsis);
  float width = 0;
  for (std::size_t at = line.begin; at < line.end; ++at) width += _letters[at].advance;
  // Spaces go as well, so that the ellipsis follows a visible letter. If nothing fits, the
  // ellipsis stands alone.
  while (line.end > line.begin && (width > room || _letters[line.end - 1].code <= U' ')) {
    width -= _letters[--line.end].advance;
  }
  // The ellipsis takes the index of the first dropped letter, which keeps the indices ascending
  // for the search in `PenX`.
  const int index = line.end < _letters.size() ? _letters[line.end].index : 0;
  _letters.resize(line.end);
  _letters.push_back({kEllipsis, index, _font->Advance(kEllipsis), false, {}});
  line.end = _letters.size();
  line.width = width + _letters.back().advance;
}

void TextLayout::Place(const std::vector<Line>& lines) {
  _lineCount = static_cast<int>(lines.size());
  _bounds = Align(SizeOf(lines), _box, _style.alignment);
  // The y axis points up, so the pen starts below the top of the bounds and descends line by line.
  Vector2 pen(0, _bounds.Max().y - kBaseline * _fontSize);
  for (const Line& line : lines) {
    // Each line is aligned by its own width; only x is used, so the height can be 0.
    pen.x = Align({line.width * _fontSize, 0}, _box, _style.alignment).x;
    for (std::size_t at = line.begin; at < line.end; ++at) {
      _letters[at].pen = pen;
      pen.x += _letters[at].advance * _fontSize;
    }
    pen.y -= kLineHeight * _fontSize;
  }
  _endX = pen.x;
}

}  // namespace Engine
