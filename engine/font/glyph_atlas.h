/// Textures that hold many glyphs each, so that a text is drawn in one go.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/shapes.h"

namespace Engine {

class Bitmap;
class Texture;

class GlyphAtlas {
 public:
  struct Slot {
    const Texture* page = nullptr;
    Rect uv;
  };

  /// Clear pixels around each picture, which filtering fades into. They belong to its `uv`.
  static constexpr int kMargin = 2;

  /// A full page is kept, and a new one begun.
  Slot Add(const Bitmap& picture);
  /// The pages hold their glyphs on the device alone, so they are of no use in another context.
  bool IsOfCurrentContext() const;

 private:
  std::vector<std::shared_ptr<Texture>> _pages;
  int _context = 0;
  Vector2Int _next;
  int _rowHeight = 0;
};

}  // namespace Engine
