/// A text broken into lines and placed in a box, ready to be drawn.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/font/alignment.h"
#include "engine/font/glyph_atlas.h"
#include "engine/math/color.h"
#include "engine/math/rotation.h"

namespace Engine {

class Font;
class Material;
class Painter;

struct TextStyle {
  /// Null for the default.
  std::shared_ptr<Font> font;
  float fontSize = 40;
  /// Above 0, a text that does not fit its box shrinks, down to this size.
  float minFontSize = 0;
  Alignment alignment = Alignment::Center;
  bool wrap = false;
  /// A single line that still runs over its box is cut, and ends in an ellipsis.
  bool ellipsis = false;

  bool operator==(const TextStyle&) const = default;
};

/// Text is always literal: nothing in it is markup. What does not fit runs over the box, and an
/// empty box is a point to align to.
class TextLayout {
 public:
  TextLayout() = default;
  TextLayout(std::string_view text, const TextStyle& style, const Rect& box);

  /// Lays the text out again, unless nothing has changed.
  void Update(std::string_view text, const TextStyle& style, const Rect& box);

  /// What the lines cover.
  const Rect& GetBounds() const { return _bounds; }
  /// After shrinking.
  float FontSize() const { return _fontSize; }
  int LineCount() const { return _lineCount; }
  /// The pen's x before the UTF-16 unit with that index; from the last on, after the text.
  float PenX(int index) const;

  /// In the plane z = 0 of `toWorld`.
  void Draw(Painter& painter, const Matrix4& toWorld, Color color,
            const Material* material = nullptr) const;
  /// What the glyphs' pixels cover as they are drawn with an em of `pixelSize` pixels, which may
  /// reach past the lines' bounds; empty at the pen's start when nothing is drawn.
  Rect InkBounds(float pixelSize) const;

 private:
  struct Letter {
    char32_t code = 0;
    int index = 0;      ///< In UTF-16 units.
    float advance = 0;  ///< At a font size of 1.
    bool mayStartLine = false;
    Vector2 pen;
    /// How far the glyph sits right of the pen, at a font size of 1.
    float shift = 0;
  };
  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;  ///< At a font size of 1, without the spaces at its end.
    bool splitsWord = false;
  };

  /// Each glyph that is drawn at that size, with where its picture goes and where its pixels do.
  void ForEachGlyph(
      float pixelSize,
      const std::function<void(const GlyphAtlas::Slot&, const Rect&, const Rect&)>& take) const;
  void ReadLetters();
  Line TakeLine(std::size_t begin, float room) const;
  std::vector<Line> BreakLines() const;
  /// Gives a last line of one character another from the line before, where a break allows.
  void KeepTheLastLineCompany(std::vector<Line>& lines, float room) const;
  Vector2 SizeOf(const std::vector<Line>& lines) const;
  bool Fits(const std::vector<Line>& lines) const;
  /// Drops letters from the end of the only line until it and an ellipsis fill the box.
  void CutToBox(Line& line);
  void Place(const std::vector<Line>& lines);

  std::string _text;
  TextStyle _style;
  Rect _box;

  std::shared_ptr<Font> _font;
  std::vector<Letter> _letters;
  float _fontSize = 0;
  int _lineCount = 0;
  Rect _bounds;
  float _endX = 0;
};

}  // namespace Engine
