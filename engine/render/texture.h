/// A picture that shaders can sample. (0, 0) is its lower left corner and (1, 1) its upper right.
#pragma once

#include "engine/assets/asset.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl/gl_object.h"

namespace Engine {

/// Loaded from an .svg, .png or .jpg file. An SVG is rasterised when first needed, at its own size
/// or, when that is small, a multiple of it; `data-wrap="repeat"` on its root makes it tile.
/// Shaders see the colours multiplied by their opacity, which keeps edges free of dark fringes.
class Texture final : public Asset {
 public:
  struct Sampling {
    bool mipmaps = false;
    bool repeats = false;
  };

  static void Describe(TypeBuilder<Texture>& type);

  /// One white pixel.
  static const Texture& White();

  explicit Texture(Bitmap pixels) : Texture(std::move(pixels), {}) {}
  Texture(Bitmap pixels, Sampling sampling);
  /// Throws when `svg` is no SVG document with a size.
  explicit Texture(std::string svg);

  /// In pixels; for an SVG, in the document's own units.
  Vector2 Size() const { return _size; }
  const Bitmap& Pixels() const;
  /// Replaces the pixels under `patch`, whose lower left corner goes `at`.
  void Write(const Bitmap& patch, Vector2Int at);

  /// Tells textures apart in an order that is the same on every run.
  int Serial() const { return _serial; }
  /// Binds it to the active texture unit.
  void Bind() const;

 private:
  static int NextSerial();
  void UploadRows(int from, int to) const;

  std::string _svg;
  Vector2 _size;
  Sampling _sampling;
  int _serial = NextSerial();
  mutable Bitmap _pixels;
  /// The rows from x up to y have changed since they were uploaded.
  mutable Vector2Int _staleRows;
  mutable Gl::Object _texture{Gl::Kind::Texture};
};

}  // namespace Engine
