#include "engine/render/texture.h"

#include <array>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/assets/resources.h"
#include "engine/core/service.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/svg_root.h"
#include "engine/system/files.h"

namespace Engine {
namespace {

/// A smaller drawing is rasterised larger, so that it stays sharp when it is enlarged.
constexpr float kLeastRasterSide = 192;

std::shared_ptr<Asset> Import(const std::filesystem::path& file, const std::string&) {
  std::string content = ReadFile(file);
  if (file.extension() == ".svg") return std::make_shared<Texture>(std::move(content));
  return std::make_shared<Texture>(Bitmap::Decode(content), Texture::Sampling{.mipmaps = true});
}

Pixel Premultiplied(Pixel pixel) {
  const auto scaled = [&](int byte) {
    return static_cast<std::uint8_t>((byte * pixel.a + 127) / 255);
  };
  return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

/// The next smaller mipmap: half the size, rounded down, and each pixel the mean of the ones it
/// covers. An odd side gives its last column or row to the last pixel.
Bitmap Halved(const Bitmap& level) {
  const Vector2Int from = level.Size();
  const Vector2Int to = glm::max(from / 2, 1);
  const std::span<const Pixel> source = level.Pixels();
  Bitmap half(to);
  const std::span<Pixel> target = half.Pixels();
  for (int y = 0; y < to.y; ++y) {
    const int top = (y + 1) * from.y / to.y;
    for (int x = 0; x < to.x; ++x) {
      const int right = (x + 1) * from.x / to.x;
      std::array<int, 4> sum{};
      int count = 0;
      for (int sy = y * from.y / to.y; sy < top; ++sy) {
        for (int sx = x * from.x / to.x; sx < right; ++sx) {
          const Pixel pixel = source[std::size_t(sy) * from.x + sx];
          sum[0] += pixel.r;
          sum[1] += pixel.g;
          sum[2] += pixel.b;
          sum[3] += pixel.a;
          ++count;
        }
      }
      const auto mean = [&](int channel) {
        return static_cast<std::uint8_t>((sum[channel] + count / 2) / count);
      };
      target[std::size_t(y) * to.x + x] = {mean(0), mean(1), mean(2), mean(3)};
    }
  }
  return half;
}

}  // namespace

void Texture::Describe(TypeBuilder<Texture>& type) {
  type.Base<Asset>().Attribute(Importer({".svg", ".png", ".jpg"}, Import));
}

const Texture& Texture::White() {
  struct Holder {
    std::shared_ptr<Texture> texture = std::make_shared<Texture>(Bitmap({1, 1}, kWhite));
  };
  return *Service<Holder>().texture;
}

Texture::Texture(Bitmap pixels, Sampling sampling)
    : _size(pixels.Size()), _sampling(sampling), _pixels(std::move(pixels)) {}

Texture::Texture(std::string svg) : _svg(std::move(svg)) {
  const SvgRoot root(_svg);
  _size = root.Size();
  _sampling = {.mipmaps = true, .repeats = root.Text("data-wrap") == "repeat"};
}

const Bitmap& Texture::Pixels() const {
  if (_pixels.Pixels().empty() && !_svg.empty()) {
    // Doubling keeps one of the mipmaps on the drawing's own grid.
    Vector2 size = _size;
    while (std::max(size.x, size.y) < kLeastRasterSide) size *= 2.0F;
    _pixels = Bitmap::Rasterize(_svg, glm::ceil(size));
  }
  return _pixels;
}

Texture::Texture(Vector2Int size) : _size(size) {}

void Texture::Write(const Bitmap& patch, Vector2Int at) {
  if (!_svg.empty()) {
    // The pixels written are in no drawing, so the raster is what the texture is from now on.
    Pixels();
    _svg.clear();
  }
  if (!_pixels.Pixels().empty()) _pixels.Paste(patch, at);
  _patches.push_back({patch, at});
}

void Texture::Bind() const {
  const bool isNew = _texture.Create();
  glBindTexture(GL_TEXTURE_2D, _texture.Id());
  if (isNew) {
    const Bitmap& pixels = Pixels();
    const bool isKept = !pixels.Pixels().empty();
    _uploadedSize = isKept ? pixels.Size() : Vector2Int(_size);
    // One that the device alone holds starts clear; the others are uploaded over all of it.
    const std::vector<Pixel> clear(isKept ? 0 : std::size_t(_uploadedSize.x) * _uploadedSize.y);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _uploadedSize.x, _uploadedSize.y, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, isKept ? nullptr : clear.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    _sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
      glTexParameteri(GL_TEXTURE_2D, axis, _sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    if (isKept) {
      Upload(pixels, {});
      if (_sampling.mipmaps) UploadMipmaps(pixels);
      // They already hold every patch.
      _patches.clear();
    }
    // A drawing can be rasterised again, so the device's copy is enough.
    if (!_svg.empty()) _pixels = {};
  }
  bool isPatched = false;
  for (const Patch& patch : std::exchange(_patches, {})) {
    Upload(patch.pixels, patch.at);
    isPatched = true;
  }
  // A texture with mipmaps keeps its pixels once it is written, so they are made again from those.
  if (isPatched && _sampling.mipmaps) UploadMipmaps(_pixels);
}

int Texture::NextSerial() {
  struct Counter {
    int last = 0;
  };
  return ++Service<Counter>().last;
}

void Texture::Upload(const Bitmap& pixels, Vector2Int at) const {
  const Vector2Int from = glm::max(at, 0);
  const Vector2Int to = glm::min(at + pixels.Size(), _uploadedSize);
  if (to.x <= from.x || to.y <= from.y) return;
  Bitmap part(to - from);
  part.Paste(pixels, at - from);
  for (Pixel& pixel : part.Pixels()) pixel = Premultiplied(pixel);
  glTexSubImage2D(GL_TEXTURE_2D, 0, from.x, from.y, part.Size().x, part.Size().y, GL_RGBA,
                  GL_UNSIGNED_BYTE, part.Pixels().data());
}

void Texture::UploadMipmaps(const Bitmap& pixels) const {
  // Made here rather than by the device: a software device draws them as it draws a frame, and
  // then counts the texture among those it draws into, finishing all it was given before each
  // later draw that samples it.
  if (pixels.Pixels().empty()) return;
  Bitmap level = pixels;
  for (Pixel& pixel : level.Pixels()) pixel = Premultiplied(pixel);
  for (int index = 1; level.Size() != Vector2Int(1, 1); ++index) {
    level = Halved(level);
    glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.Size().x, level.Size().y, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, level.Pixels().data());
  }
}

}  // namespace Engine
