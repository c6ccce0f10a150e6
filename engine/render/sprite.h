/// A texture as a flat picture, for the UI or the world.
#pragma once

#include "engine/math/shapes.h"
#include "engine/render/texture.h"

namespace Engine {

/// Every picture file loads as a sprite too. The root of an SVG may set the fields:
/// `data-border="44"` or `"left top right bottom"`, `data-pivot="0.5 0"`, `data-pixels-per-unit`.
class Sprite final : public Asset {
 public:
  /// The margins that keep their size when a sliced image stretches, in the units of `Size`.
  struct Border {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
  };

  static void Describe(TypeBuilder<Sprite>& type);

  explicit Sprite(std::shared_ptr<Texture> texture) : _texture(std::move(texture)) {}

  const Texture& GetTexture() const { return *_texture; }
  /// Its native size in the UI.
  Vector2 Size() const { return _texture->Size(); }
  /// What it covers in the world, around its pivot.
  Rect WorldRect() const;

  Border border;
  Vector2 pivot{0.5F};
  float pixelsPerUnit = 100;

 private:
  std::shared_ptr<Texture> _texture;
};

}  // namespace Engine
