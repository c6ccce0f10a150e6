/*
 * Lays out a string in its rectangle, and draws it with an optional shadow. Measuring, fitting and
 * drawing all go through Layout, which hands the current fields and rectangle to the stored layout
 * each time, so changed fields need no separate notice.
 */
#include "engine/ui/text.h"

#include "engine/font/font.h"
#include "engine/reflect/type_builder.h"

namespace Engine {
namespace {

/// In font sizes.
constexpr float kShadowDrop = 0.06F;

}  // namespace

void Text::Describe(TypeBuilder<Text>& type) {
  type.Base<Graphic>()
      .Field("text", &Text::text)
      .Field("font", &Text::font)
      .Field("fontSize", &Text::fontSize)
      .Field("minFontSize", &Text::minFontSize)
      .Field("alignment", &Text::alignment)
      .Field("wrap", &Text::wrap)
      .Field("ellipsis", &Text::ellipsis)
      .Field("fit", &Text::fit)
      .Field("maxWidth", &Text::maxWidth)
      .Field("shadow", &Text::shadow);
}

// The fit mode overrides some fields: shrinking applies only without a fit, and a text that fits
// its width does not wrap, and is cut only when `maxWidth` caps it.
const TextLayout& Text::Layout() {
  const bool isCapped = fit == TextFit::Width && maxWidth > 0;
  const TextStyle style{.font = font,
                        .fontSize = static_cast<float>(fontSize),
                        .minFontSize = fit == TextFit::None ? static_cast<float>(minFontSize) : 0,
                        .alignment = alignment,
                        .wrap = wrap && fit != TextFit::Width,
                        .ellipsis = ellipsis && (fit != TextFit::Width || isCapped)};
  Rect box = GetRectTransform().GetRect();
  // Laid out in the widest box it may take, about the same side or middle as its own.
  if (isCapped) box = Align({maxWidth, box.height}, box, alignment);
  _layout.Update(text, style, box);
  return _layout;
}

void Text::Arrange() {
  if (fit == TextFit::None) return;
  RectTransform& rect = GetRectTransform();
  const int axis = fit == TextFit::Width ? 0 : 1;
  Vector2 size = rect.GetRect().Size();
  // Only the fitted side is replaced; the other keeps its present size.
  size[axis] = Layout().GetBounds().Size()[axis];
  rect.SetSize(size);
}

Rect Text::InkBounds(float pixelsPerUnit) {
  const TextLayout& layout = Layout();
  const Rect ink = layout.InkBounds(layout.FontSize() * pixelsPerUnit);
  if (shadow.a <= 0) return ink;
  // The shadow lies below the letters, so only the lower edge moves: by 3 units at a font size of
  // 50.
  return Rect::FromCorners(ink.Min() - Vector2(0, kShadowDrop * layout.FontSize()), ink.Max());
}

void Text::Draw(Painter& painter, const Matrix4& toWorld, Color shade) {
  const TextLayout& layout = Layout();
  // Drawn first, so that the letters cover it. Its alpha is multiplied by that of the shade, so it
  // fades along with the text.
  if (shadow.a > 0) {
    const Matrix4 drop = Compose(-kUp * kShadowDrop * layout.FontSize(), {}, Vector3(1));
    layout.Draw(painter, toWorld * drop, shadow.WithAlpha(shadow.a * shade.a), material.get());
  }
  layout.Draw(painter, toWorld, shade, material.get());
}

}  // namespace Engine
