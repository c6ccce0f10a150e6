#include "engine/render/texture.h"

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

void Texture::Write(const Bitmap& patch, Vector2Int at) {
  const int height = Pixels().Size().y;
  _svg.clear();
  _pixels.Paste(patch, at);
  const Vector2Int rows = glm::clamp(Vector2Int(at.y, at.y + patch.Size().y), 0, height);
  _staleRows = _staleRows.x == _staleRows.y
                   ? rows
                   : Vector2Int(std::min(_staleRows.x, rows.x), std::max(_staleRows.y, rows.y));
}

void Texture::Bind() const {
  const bool isNew = _texture.Create();
  glBindTexture(GL_TEXTURE_2D, _texture.Id());
  if (isNew) {
    const Vector2Int size = Pixels().Size();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    _sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
      glTexParameteri(GL_TEXTURE_2D, axis, _sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    _staleRows = {0, size.y};
  }
  if (const Vector2Int rows = std::exchange(_staleRows, {}); rows.x < rows.y) {
    UploadRows(rows.x, rows.y);
    // A drawing can be rasterised again, so the device's copy is enough.
    if (!_svg.empty()) _pixels = {};
  }
}

int Texture::NextSerial() {
  struct Counter {
    int last = 0;
  };
  return ++Service<Counter>().last;
}

void Texture::UploadRows(int from, int to) const {
  const int width = _pixels.Size().x;
  Bitmap rows({width, to - from});
  rows.Paste(_pixels, {0, -from});
  for (Pixel& pixel : rows.Pixels()) pixel = Premultiplied(pixel);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, from, width, to - from, GL_RGBA, GL_UNSIGNED_BYTE,
                  rows.Pixels().data());
  if (_sampling.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace Engine
