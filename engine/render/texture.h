/// A picture that shaders can sample. (0, 0) is its lower left corner and (1, 1) its upper right.
#pragma once

#include <vector>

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
  /// Clear, and held by the device alone: what `Write` puts there is uploaded at the next `Bind`
  /// and then let go, so `Pixels` is empty and the content goes with the context.
  explicit Texture(Vector2Int size);

  /// In pixels; for an SVG, in the document's own units.
  Vector2 Size() const { return _size; }
  const Bitmap& Pixels() const;
  /// Replaces the pixels under `patch`, whose lower left corner goes `at`. Only the patch is
  /// uploaded again, with the smaller mipmaps made anew where it has them.
  void Write(const Bitmap& patch, Vector2Int at);

  /// Tells textures apart in an order that is the same on every run.
  int Serial() const { return _serial; }
  /// Binds it to the active texture unit.
  void Bind() const;

 private:
  struct Patch {
    Bitmap pixels;
    Vector2Int at;
  };

  static int NextSerial();
  /// The part of `pixels` that lies on the texture, to the bound texture's largest mipmap.
  void Upload(const Bitmap& pixels, Vector2Int at) const;
  /// Every smaller mipmap of `pixels`, to the bound texture.
  void UploadMipmaps(const Bitmap& pixels) const;

  std::string _svg;
  Vector2 _size;
  Sampling _sampling;
  int _serial = NextSerial();
  mutable Bitmap _pixels;
  /// The size of the device's copy.
  mutable Vector2Int _uploadedSize;
  /// Written since the last upload.
  mutable std::vector<Patch> _patches;
  mutable Gl::Object _texture{Gl::Kind::Texture};
};

}  // namespace Engine
