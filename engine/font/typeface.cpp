/*
 * Finds a font file in the system's folders, opens it with SDL_ttf and turns single letters into
 * advances and pictures. `Locate` gives the path, `Face` owns the open font, and the methods of
 * `Typeface` ask it for metrics and pixels. The font has one current size, which copies of a
 * `Typeface` share, so `Measure` must set it before anything that depends on it is read.
 */
#include "engine/font/typeface.h"

#include <array>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include <SDL_ttf.h>

namespace Engine {
namespace {

constexpr std::array kFontFolders{"/usr/share/fonts/truetype", "/usr/local/share/fonts",
                                  "/system/fonts"};
/// Metrics come in whole pixels, so they are taken at a size where that does not show.
constexpr int kMeasuringSize = 500;

struct Metrics {
  int minX = 0;
  int maxY = 0;
  int advance = 0;
};

// Folders are tried in their order and the first hit wins. Subfolders are not searched, so `file`
// has to carry any such part of the path itself.
std::string Locate(const std::string& file) {
  for (const std::filesystem::path folder : kFontFolders) {
    if (std::filesystem::exists(folder / file)) return folder / file;
  }
  throw std::runtime_error("The font " + file + " is not installed");
}

int OpacityAt(const SDL_Surface& surface, int x, int y) {
  return static_cast<const std::uint8_t*>(surface.pixels)[y * surface.pitch + x];
}

/// Drags the picture `distance` pixels along an axis, leaving ink all the way.
Bitmap Smear(const Bitmap& source, Vector2Int axis, float distance) {
  const int steps = static_cast<int>(std::ceil(distance));
  Bitmap smeared(source.Size() + axis * steps, kWhite.WithAlpha(0));
  for (int step = 0; step <= steps; ++step) {
    // Whole steps weigh 1 and the last one what is left: a distance of 2.25 takes three steps
    // after the first copy, with weights 1, 1, 1 and 0.25.
    const float weight = std::min(distance + 1 - static_cast<float>(step), 1.0F);
    for (int y = 0; y < source.Size().y; ++y) {
      for (int x = 0; x < source.Size().x; ++x) {
        std::uint8_t& ink = smeared.At(x + axis.x * step, y + axis.y * step).a;
        const int added = static_cast<int>(weight * static_cast<float>(source.At(x, y).a));
        // Overlapping copies add up, so the sum is capped before it goes back into a byte.
        ink = static_cast<std::uint8_t>(std::min(ink + added, 255));
      }
    }
  }
  return smeared;
}

}  // namespace

struct Typeface::Face {
  explicit Face(const std::string& path) {
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
    font = TTF_OpenFont(path.c_str(), size);
    if (font == nullptr) {
      // SDL_ttf counts its initialisations, and a constructor that throws never reaches the
      // destructor, so this one is given back here.
      TTF_Quit();
      throw std::runtime_error("The font " + path + " cannot be read");
    }
    // Glyphs are drawn smaller than they are rasterised, so fitting them to a grid only bends them.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  ~Face() {
    TTF_CloseFont(font);
    TTF_Quit();
  }

  /// Leaves the font at that size.
  Metrics Measure(char32_t letter, int fontSize) {
    if (std::exchange(size, fontSize) != fontSize) TTF_SetFontSize(font, fontSize);
    Metrics metrics;
    TTF_GlyphMetrics32(font, letter, &metrics.minX, nullptr, nullptr, &metrics.maxY,
                       &metrics.advance);
    return metrics;
  }

  TTF_Font* font = nullptr;
  int size = kMeasuringSize;
};

Typeface::Typeface(const std::string& file, float embolden)
    : _face(std::make_shared<Face>(Locate(file))), _embolden(embolden) {}

bool Typeface::Has(char32_t letter) const {
  return TTF_GlyphIsProvided32(_face->font, letter) != 0;
}

float Typeface::Advance(char32_t letter) const {
  // An advance of 275 pixels at the measuring size of 500 gives 0.55.
  return static_cast<float>(_face->Measure(letter, kMeasuringSize).advance) / kMeasuringSize;
}

GlyphPicture Typeface::Rasterize(char32_t letter, int fontSize) const {
  // Comes first because it also sets the size at which the glyph is rendered and the ascent is
  // read.
  const Metrics metrics = _face->Measure(letter, fontSize);
  // In this form a pixel's palette index is its coverage.
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> line(
      TTF_RenderGlyph32_Shaded(_face->font, letter, {255, 255, 255, 255}, {0, 0, 0, 255}),
      SDL_FreeSurface);
  if (!line) return {};

  // The box starts inside out, so the first pixel with ink sets both corners; if there is none,
  // `max` stays at -1.
  Vector2Int min(line->w, line->h);
  Vector2Int max(-1);
  for (int y = 0; y < line->h; ++y) {
    for (int x = 0; x < line->w; ++x) {
      if (OpacityAt(*line, x, y) == 0) continue;
      min = glm::min(min, {x, y});
      max = glm::max(max, {x, y});
    }
  }
  if (max.x < 0) return {};

  // A glyph that reaches left of the pen is rendered moved to the right by that much: with a
  // `minX` of -3 the pen stands at column 3.
  const Vector2Int pen(std::max(-metrics.minX, 0),
                       std::max(TTF_FontAscent(_face->font), metrics.maxY));
  // Rows count downwards in the surface and upwards in the offset. With the baseline at row 30,
  // ink that ends in row 29 gives 0, and ink down to row 34 gives -5.
  GlyphPicture picture{Bitmap(max - min + 1), {min.x - pen.x, pen.y - max.y - 1}};
  for (int y = min.y; y <= max.y; ++y) {
    for (int x = min.x; x <= max.x; ++x) {
      picture.pixels.At(x - min.x, max.y - y) = {255, 255, 255,
                                                 static_cast<std::uint8_t>(OpacityAt(*line, x, y))};
    }
  }
  if (const float growth = _embolden * static_cast<float>(fontSize); growth > 0) {
    picture.pixels = Smear(Smear(picture.pixels, {1, 0}, growth), {0, 1}, growth);
    // Moving back by half the growth thickens the strokes to both sides of where they were.
    picture.offset -= static_cast<int>(growth / 2);
  }
  return picture;
}

}  // namespace Engine
