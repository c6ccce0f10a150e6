/// Shows a tinted sprite in the world.
#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace Engine {

/// Template fields: `sprite`, `color`, and `size` in world units, which is otherwise the sprite's.
/// With a size and no sprite it is a plain rectangle, such as a backdrop for a shader to fill.
class SpriteRenderer final : public Renderer {
 public:
  static void Describe(TypeBuilder<SpriteRenderer>& type);

  const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
  void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

  std::optional<Bounds> WorldBounds() const override;
  void Draw(Painter& painter) override;

 private:
  const Texture* BatchTexture() const override { return sprite ? &sprite->GetTexture() : nullptr; }
  Rect LocalRect() const;

  std::shared_ptr<Sprite> sprite;
  Color color;
  std::optional<Vector2> size;
};

}  // namespace Engine
