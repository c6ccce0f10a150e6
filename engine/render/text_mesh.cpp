/*
 * Measures and draws a text in the object's space. Both go through Layout, which hands the current
 * fields to the cached layout each time, so the setters only have to store their value.
 */
#include "engine/render/text_mesh.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/mesh.h"
#include "engine/scene/transform.h"

namespace Engine {

void TextMesh::Describe(TypeBuilder<TextMesh>& type) {
  type.Base<Renderer>()
      .Field("text", &TextMesh::text)
      .Field("color", &TextMesh::color)
      .Field("fontSize", &TextMesh::fontSize)
      .Field("alignment", &TextMesh::alignment);
}

std::optional<Bounds> TextMesh::WorldBounds() const {
  if (text.empty()) return std::nullopt;
  const Rect& rect = Layout().GetBounds();
  return TransformBounds(GetTransform().LocalToWorld(),
                         Bounds::FromCorners({rect.Min(), 0}, {rect.Max(), 0}));
}

void TextMesh::Draw(Painter& painter) {
  Layout().Draw(painter, GetTransform().LocalToWorld(), color, SharedMaterial().get());
}

const TextLayout& TextMesh::Layout() const {
  // Changes the mutable `_layout`, so that the const WorldBounds can bring it up to date too.
  _layout.Update(text, {.fontSize = fontSize, .alignment = alignment}, {});
  return _layout;
}

}  // namespace Engine
