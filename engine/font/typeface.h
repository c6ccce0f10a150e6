/// One font file.
#pragma once

#include <memory>
#include <string>

#include "engine/render/bitmap.h"

namespace Engine {

/// White, with the glyph's shape as its opacity. Empty for a space.
struct GlyphPicture {
  Bitmap pixels;
  /// From the pen on the baseline to the lower left corner.
  Vector2Int offset;
};

class Typeface {
 public:
  /// `file` lies in one of the system's font folders. Throws when it is in none. `embolden`, in
  /// font sizes, is added to the width of its strokes, for a face that comes in no bolder cut.
  Typeface(const std::string& file, float embolden);

  bool Has(char32_t letter) const;
  /// How far the pen moves, at a font size of 1.
  float Advance(char32_t letter) const;
  GlyphPicture Rasterize(char32_t letter, int fontSize) const;

 private:
  struct Face;
  std::shared_ptr<Face> _face;
  float _embolden;
};

}  // namespace Engine
