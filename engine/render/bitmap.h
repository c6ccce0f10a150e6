/// Pictures in memory, and their file formats.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace Engine {

/// With straight opacity, like `Color`.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  static Pixel From(Color color);
  Color ToColor() const { return Color::FromBytes(r, g, b, a); }
  bool operator==(const Pixel&) const = default;
};

/// Row 0 is the bottom one, as on the screen.
class Bitmap {
 public:
  Bitmap() = default;
  explicit Bitmap(Vector2Int size, Color fill = kClear);

  /// Reads a PNG or JPG file's content. Throws when it is damaged.
  static Bitmap Decode(std::string_view content);
  /// Draws an SVG document, scaled to `size`. Throws when it is damaged.
  static Bitmap Rasterize(std::string_view svg, Vector2Int size);

  Vector2Int Size() const { return _size; }
  std::span<Pixel> Pixels() { return _pixels; }
  std::span<const Pixel> Pixels() const { return _pixels; }
  /// Throws outside the picture.
  Pixel& At(int x, int y) { return _pixels[IndexOf(x, y)]; }
  Pixel At(int x, int y) const { return _pixels[IndexOf(x, y)]; }

  /// Copies `source` in, with its lower left corner `at`. What falls outside is dropped.
  void Paste(const Bitmap& source, Vector2Int at);

  /// The content of a file.
  std::string EncodePng() const;
  std::string EncodeJpg() const;

 private:
  std::size_t IndexOf(int x, int y) const;

  Vector2Int _size;
  std::vector<Pixel> _pixels;
};

}  // namespace Engine
