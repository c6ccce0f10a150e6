/// The letters that text is written in.
#pragma once

#include <map>
#include <unordered_map>

#include "engine/assets/asset.h"
#include "engine/font/glyph_atlas.h"
#include "engine/font/typeface.h"

namespace Engine {

/// Each letter comes from the first of its faces that has it. One that none has is
/// shown as a question mark. Lengths are those at a font size of 1.
class Font final : public Asset {
 public:
  struct Glyph {
    /// Without a page when there is nothing to draw.
    GlyphAtlas::Slot slot;
    /// From the pen on the baseline.
    Rect rect;
    /// What its pixels cover within `rect`, without the empty margin around them.
    Rect ink;
  };

  static void Describe(TypeBuilder<Font>& type);

  /// "Fonts/Main".
  static const std::shared_ptr<Font>& Default();

  void OnAfterLoad();

  bool Has(char32_t letter) const { return TypefaceOf(letter) != nullptr; }
  float Advance(char32_t letter);
  /// A picture that is sharp where the font size measures `pixelSize` on the screen.
  const Glyph& GetGlyph(char32_t letter, float pixelSize);

 private:
  /// See `Typeface`.
  struct Face {
    static void Describe(TypeBuilder<Face>& type);

    std::string file;
    float embolden = 0;
  };

  const Typeface* TypefaceOf(char32_t letter) const;
  Glyph MakeGlyph(char32_t letter, int rasterSize);

  std::vector<Face> faces;
  std::vector<Typeface> _typefaces;
  std::unordered_map<char32_t, float> _advances;
  std::map<std::pair<int, char32_t>, Glyph> _glyphs;
  GlyphAtlas _atlas;
};

}  // namespace Engine
