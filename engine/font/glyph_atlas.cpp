/*
 * Packs pictures from left to right into rows on square pages, and only the newest page takes
 * more. Slots carry bare page pointers, which the atlas's own list keeps valid.
 */
#include "engine/font/glyph_atlas.h"

#include <utility>

#include "engine/render/gl/gl_object.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

constexpr int kPageSide = 1024;

}  // namespace

GlyphAtlas::Slot GlyphAtlas::Add(const Bitmap& picture) {
  const Vector2Int size = picture.Size() + 2 * kMargin;
  // A row is as high as its tallest picture. At x 1000 a picture 30 wide needs 34 with its
  // margins, passes 1024 and starts the next row.
  if (_next.x + size.x > kPageSide) _next = {0, _next.y + std::exchange(_rowHeight, 0)};
  if (_pages.empty()) _context = Gl::CurrentContext();
  if (_pages.empty() || _next.y + size.y > kPageSide) {
    _pages.push_back(std::make_shared<Texture>(Vector2Int(kPageSide)));
    _next = {};
    _rowHeight = 0;
  }
  const Vector2Int corner = _next;
  _next.x += size.x;
  _rowHeight = std::max(_rowHeight, size.y);
  _pages.back()->Write(picture, corner + kMargin);
  const auto toUv = [](Vector2 pixel) { return pixel / static_cast<float>(kPageSide); };
  return {_pages.back().get(), Rect::FromCorners(toUv(corner), toUv(corner + size))};
}

bool GlyphAtlas::IsOfCurrentContext() const {
  // Without pages there is nothing to lose, and `_context` is only set with the first page.
  return _pages.empty() || _context == Gl::CurrentContext();
}

}  // namespace Engine
