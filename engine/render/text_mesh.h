/// Shows a text in the world.
#pragma once

#include "engine/font/text_layout.h"
#include "engine/render/renderer.h"

namespace Engine {

/// Template fields: `text`, `color`, `fontSize` in the object's units, and `alignment`, which names
/// the point of the text that sits on the object.
class TextMesh final : public Renderer {
 public:
  static void Describe(TypeBuilder<TextMesh>& type);

  const std::string& GetText() const { return text; }
  void SetText(std::string value) { text = std::move(value); }
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }

  std::optional<Bounds> WorldBounds() const override;
  void Draw(Painter& painter) override;

 private:
  const TextLayout& Layout() const;

  std::string text;
  Color color;
  float fontSize = 1;
  Alignment alignment = Alignment::Center;

  mutable TextLayout _layout;
};

}  // namespace Engine
