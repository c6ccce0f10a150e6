/*
 * Draws an image as one quad, or as nine when its sprite has a border. The rectangle is first
 * fitted to the sprite's proportions if asked, then cut to the filled part, and only then sliced.
 * A missing sprite leaves a null texture and a plain rectangle.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/font/alignment.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"

namespace Engine {
namespace {

/// Draws parts of a rectangle in one colour.
struct Brush {
  /// `part` is in fractions of the rectangle, and of the texture.
  void Part(const Rect& rect, const Rect& part) const {
    painter.Quad(toWorld,
                 Rect::FromCorners(rect.Min() + rect.Size() * part.Min(),
                                   rect.Min() + rect.Size() * part.Max()),
                 color, part);
  }

  void Slices(const Rect& rect, const Sprite& sprite, float radius) const {
    const Vector2 low(sprite.border.left, sprite.border.bottom);
    const Vector2 high(sprite.border.right, sprite.border.top);
    // How far the borders could be scaled before opposite ones meet. The lower bound avoids
    // dividing by zero where an axis has no border.
    const Vector2 room = rect.Size() / glm::max(low + high, 1e-3F);
    // The radius is measured against the left border. With borders of 20 on all sides, a radius of
    // 10 gives 0.5; in a rectangle 30 wide, no radius gives 30 / 40 = 0.75, because the room is
    // less than the wanted 1.
    const float wanted = radius > 0 ? radius / std::max(low.x, 1.0F) : 1;
    const float scale = std::min({wanted, room.x, room.y});
    // Four grid lines on each axis, in the rectangle and in the texture. Both arrays must keep the
    // same order, since a cell picks its corners from them by the same indices.
    const std::array at{rect.Min(), rect.Min() + low * scale, rect.Max() - high * scale,
                        rect.Max()};
    const std::array uv{Vector2(0), low / sprite.Size(), 1.0F - high / sprite.Size(), Vector2(1)};
    for (std::size_t row = 0; row < 3; ++row) {
      for (std::size_t column = 0; column < 3; ++column) {
        const auto cell = [&](const std::array<Vector2, 4>& lines) {
          return Rect::FromCorners({lines[column].x, lines[row].y},
                                   {lines[column + 1].x, lines[row + 1].y});
        };
        painter.Quad(toWorld, cell(at), color, cell(uv));
      }
    }
  }

  Painter& painter;
  const Matrix4& toWorld;
  Color color;
};

bool IsSliced(const Sprite& sprite) {
  const auto& [left, top, right, bottom] = sprite.border;
  return left + top + right + bottom > 0;
}

}  // namespace

void Image::Describe(TypeBuilder<Image>& type) {
  type.Base<Graphic>()
      .Field("sprite", &Image::sprite)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("radius", &Image::radius)
      .Field("fillAmount", &Image::fillAmount);
}

void Image::SetNativeSize() {
  if (const Sprite* shown = Shown()) GetRectTransform().SetSize(shown->Size());
}

void Image::Draw(Painter& painter, const Matrix4& toWorld, Color shade) {
  const Sprite* shown = Shown();
  Rect rect = GetRectTransform().GetRect();
  // Written so that an amount which is no number shows nothing.
  if (!(fillAmount > 0) || rect.width <= 0 || rect.height <= 0) return;
  if (shown != nullptr && preserveAspect) {
    // A sprite of 200 by 100 in a square of 100 has room for 0.5 and 1; the smaller gives 100 by
    // 50.
    const Vector2 room = rect.Size() / shown->Size();
    rect = Align(shown->Size() * std::min(room.x, room.y), rect, Alignment::Center);
  }

  painter.Use(shown != nullptr ? &shown->GetTexture() : nullptr, material.get());
  const Brush brush{painter, toWorld, shade};
  const Vector2 part(std::min(fillAmount, 1.0F), 1);
  if (shown != nullptr && IsSliced(*shown)) {
    // Only the rectangle is narrowed, not the texture, so the right border moves in with the cut
    // edge.
    brush.Slices(Rect::FromCorners(rect.Min(), rect.Min() + rect.Size() * part), *shown, radius);
  } else {
    brush.Part(rect, Rect::FromCorners({}, part));
  }
}

}  // namespace Engine
