/*
 * Looks letters up in a chain of typefaces and caches what it finds. `OnAfterLoad` builds the
 * chain, then `Advance` serves measuring and `GetGlyph` serves drawing. Pictures are cached by
 * raster size and letter, and lie in an atlas that belongs to one graphics context.
 */
#include "engine/font/font.h"

#include <algorithm>
#include <array>

#include "engine/assets/resources.h"
#include "engine/core/service.h"
#include "engine/reflect/type_builder.h"

namespace Engine {
namespace {

constexpr char32_t kStandIn = U'?';

/// Drawn at a half to two thirds of its raster, a glyph is sharp wherever it falls between pixels,
/// and text that grows or shrinks needs few rasters.
int RasterSizeFor(float pixelSize) {
  // A pixel size of 20 asks for 29 and gets 32. One of 300 is capped to 256, asks for 371, finds
  // no entry and gets the last.
  constexpr std::array kSizes{16, 23, 32, 45, 64, 90, 128, 180, 256};
  const auto* size =
      std::ranges::lower_bound(kSizes, static_cast<int>(std::min(pixelSize, 256.0F) * 1.45F));
  return size != kSizes.end() ? *size : kSizes.back();
}

}  // namespace

void Font::Describe(TypeBuilder<Font>& type) { type.Base<Asset>().Field("faces", &Font::faces); }

void Font::Face::Describe(TypeBuilder<Face>& type) {
  type.Field("file", &Face::file).Field("embolden", &Face::embolden);
}

const std::shared_ptr<Font>& Font::Default() {
  // As a service the font is loaded once per run and released with it. A load that gives null is
  // kept too, so later calls throw without another try.
  struct Holder {
    std::shared_ptr<Font> font = Resources::Load<Font>("Fonts/Main");
  };
  const auto& font = Service<Holder>().font;
  if (!font) throw AssetError("There is no font Fonts/Main");
  return font;
}

void Font::OnAfterLoad() {
  _typefaces.clear();
  for (const Face& face : faces) _typefaces.emplace_back(face.file, face.embolden);
  if (!Has(kStandIn)) throw std::invalid_argument("none of the font's faces has a question mark");
}

float Font::Advance(char32_t letter) {
  if (letter < U' ') return 0;
  if (const auto known = _advances.find(letter); known != _advances.end()) return known->second;
  const char32_t shown = Has(letter) ? letter : kStandIn;
  // Kept under the letter that was asked for, so a missing one is searched for only once.
  return _advances[letter] = TypefaceOf(shown)->Advance(shown);
}

const Font::Glyph& Font::GetGlyph(char32_t letter, float pixelSize) {
  // Glyphs hold bare pointers to the atlas's pages, so both are dropped together, and before the
  // lookup could return an old one.
  if (!_atlas.IsOfCurrentContext()) {
    _glyphs.clear();
    _atlas = {};
  }
  const std::pair key(RasterSizeFor(pixelSize), letter);
  if (const auto known = _glyphs.find(key); known != _glyphs.end()) return known->second;
  // Map nodes stay put, so glyph references handed out earlier outlast this insertion, though not
  // a change of context.
  return _glyphs[key] = MakeGlyph(letter, key.first);
}

const Typeface* Font::TypefaceOf(char32_t letter) const {
  const auto found =
      std::ranges::find_if(_typefaces, [letter](const Typeface& face) { return face.Has(letter); });
  return found != _typefaces.end() ? &*found : nullptr;
}

Font::Glyph Font::MakeGlyph(char32_t letter, int rasterSize) {
  if (letter <= U' ') return {};
  const char32_t shown = Has(letter) ? letter : kStandIn;
  const GlyphPicture picture = TypefaceOf(shown)->Rasterize(shown, rasterSize);
  if (picture.pixels.Pixels().empty()) return {};
  const Vector2 min(picture.offset);
  const Vector2 max = Vector2(picture.offset) + Vector2(picture.pixels.Size());
  const Vector2 margin(GlyphAtlas::kMargin);
  const auto size = static_cast<float>(rasterSize);
  // Dividing by the raster size gives lengths at a font size of 1. At 32, a picture 20 wide with
  // an offset of 2 has ink from 2/32 to 22/32 and a `rect` from 0 to 24/32, which matches the
  // slot's `uv` with its margin.
  return {_atlas.Add(picture.pixels),
          Rect::FromCorners((min - margin) / size, (max + margin) / size),
          Rect::FromCorners(min / size, max / size)};
}

}  // namespace Engine
