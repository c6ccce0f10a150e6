/*
 * Draws one quad and reports its world bounds, both from the rectangle that LocalRect gives in the
 * object's own space.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"
#include "engine/scene/transform.h"

namespace Engine {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
  type.Base<Renderer>()
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("size", &SpriteRenderer::size);
}

std::optional<Bounds> SpriteRenderer::WorldBounds() const {
  // Without a size, LocalRect reads the sprite, so one of the two has to be there.
  if (!sprite && !size) return std::nullopt;
  const Rect rect = LocalRect();
  return TransformBounds(GetTransform().LocalToWorld(),
                         Bounds::FromCorners({rect.Min(), 0}, {rect.Max(), 0}));
}

void SpriteRenderer::Draw(Painter& painter) {
  if (color.a <= 0) return;
  painter.Use(BatchTexture(), SharedMaterial().get());
  painter.Quad(GetTransform().LocalToWorld(), LocalRect(), color);
}

Rect SpriteRenderer::LocalRect() const {
  if (!size) return sprite->WorldRect();
  const Vector2 pivot = sprite ? sprite->pivot : Vector2(0.5F);
  // Puts the pivot on the object's origin: a size of (4, 2) with pivot (0.5, 0) runs from (-2, 0)
  // to (2, 2).
  return Rect::FromCorners(-pivot * *size, (1.0F - pivot) * *size);
}

}  // namespace Engine
