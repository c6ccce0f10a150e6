/*
 * Turns encoded pictures into straight RGBA pixels and back, with SDL surfaces as the go-between.
 * Decoding and rasterizing both end in `FromSurface`, and both encoders share `Encode`, differing
 * only in the save function they hand it. `RowOf` does the flip between rows that run from the
 * bottom and rows that run from the top, in both directions. Surfaces and streams sit in owning
 * pointers, so they are freed when a later step throws.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>

namespace Engine {
namespace {

constexpr int kJpgQuality = 75;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Surface Own(SDL_Surface* surface) {
  // Every surface made here passes through this check, which is why the callers dereference theirs
  // without a test.
  if (surface == nullptr) throw std::runtime_error(std::string("Bad picture: ") + SDL_GetError());
  return {surface, SDL_FreeSurface};
}

Stream Reading(std::string_view content) {
  // Nothing is copied: the stream reads straight from `content`, which must outlive it.
  return {SDL_RWFromConstMem(content.data(), static_cast<int>(content.size())), SDL_RWclose};
}

/// A surface's rows run from the top.
Pixel* RowOf(const SDL_Surface& surface, int y) {
  // In a surface 10 rows high, y = 0 gives the row at 9 and y = 9 the row at 0. `pitch` counts
  // bytes and may include padding, so the offset is applied to a byte pointer.
  const std::ptrdiff_t offset = std::ptrdiff_t{surface.h - 1 - y} * surface.pitch;
  return reinterpret_cast<Pixel*>(static_cast<std::byte*>(surface.pixels) + offset);
}

Bitmap FromSurface(const Surface& loaded) {
  // RGBA32 lays out its bytes as r, g, b, a on any platform, just as `Pixel` does, so whole rows
  // can be copied.
  const Surface surface = Own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  Bitmap bitmap({surface->w, surface->h});
  for (int y = 0; y < surface->h; ++y)
    std::copy_n(RowOf(*surface, y), surface->w, &bitmap.At(0, y));
  return bitmap;
}

template <class Save>
std::string Encode(const Bitmap& bitmap, Save save) {
  const Vector2Int size = bitmap.Size();
  const Surface surface =
      Own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
  for (int y = 0; y < size.y; ++y) {
    std::copy_n(bitmap.Pixels().begin() + std::ptrdiff_t{y} * size.x, size.x, RowOf(*surface, y));
  }

  std::string content;
  SDL_RWops sink{};
  // The sink lives on the stack and can do nothing but write. The encoders pass 0 to the save
  // functions so that they do not try to close it.
  sink.hidden.unknown.data1 = &content;
  sink.write = [](SDL_RWops* self, const void* data, std::size_t itemSize, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), itemSize * count);
    // SDL expects the number of items written, not bytes.
    return count;
  };
  if (save(surface.get(), &sink) != 0) {
    throw std::runtime_error(std::string("Cannot encode a picture: ") + SDL_GetError());
  }
  return content;
}

}  // namespace

Pixel Pixel::From(Color color) {
  const auto byte = [](float unit) {
    // Adding a half rounds to the nearest: 0.5 becomes 128, and 1 becomes 255.5, which is cut to
    // 255 and still fits.
    return static_cast<std::uint8_t>(Clamp01(unit) * 255 + 0.5F);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Bitmap::Bitmap(Vector2Int size, Color fill) : _size(size) {
  if (size.x < 0 || size.y < 0) throw std::invalid_argument("A picture's size cannot be negative");
  _pixels.assign(static_cast<std::size_t>(size.x) * size.y, Pixel::From(fill));
}

Bitmap Bitmap::Decode(std::string_view content) {
  // The 0 leaves closing to the `Stream`, a temporary that lives until the whole expression is
  // done.
  return FromSurface(Own(IMG_Load_RW(Reading(content).get(), 0)));
}

Bitmap Bitmap::Rasterize(std::string_view svg, Vector2Int size) {
  return FromSurface(Own(IMG_LoadSizedSVG_RW(Reading(svg).get(), size.x, size.y)));
}

void Bitmap::Paste(const Bitmap& source, Vector2Int at) {
  // The two corners bound the overlap. A source 4 wide pasted at x = -1 gives from.x = 0 and to.x
  // = 3, so its columns 1 to 3 land in 0 to 2. Without overlap the loop must not run, as `IndexOf`
  // would throw.
  const Vector2Int from = glm::max(at, 0);
  const Vector2Int to = glm::min(at + source._size, _size);
  for (int y = from.y; y < to.y && from.x < to.x; ++y) {
    std::copy_n(&source._pixels[source.IndexOf(from.x - at.x, y - at.y)], to.x - from.x,
                &At(from.x, y));
  }
}

std::string Bitmap::EncodePng() const {
  return Encode(*this, [](auto* surface, auto* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
}

std::string Bitmap::EncodeJpg() const {
  return Encode(*this, [](auto* surface, auto* sink) {
    return IMG_SaveJPG_RW(surface, sink, 0, kJpgQuality);
  });
}

std::size_t Bitmap::IndexOf(int x, int y) const {
  if (x < 0 || y < 0 || x >= _size.x || y >= _size.y) {
    throw std::out_of_range("The pixel lies outside the picture");
  }
  return static_cast<std::size_t>(y) * _size.x + x;
}

}  // namespace Engine
