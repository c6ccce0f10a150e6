/*
 * Sets the words, colour and place of a floating label. Each setter returns the object itself, so
 * calls can be chained, and writes through `text` or `selfRectTransform`, which the template must
 * have filled. `OnAnimationEnd` is registered by name for the template.
 */
#include "game/flow/dialogs/floating_text.h"

#include "engine/reflect/type_builder.h"
#include "toolkit/assets/asset_path.h"

namespace Ovanta::UI {

void FloatingText::Describe(TypeBuilder<FloatingText>& type) {
  type.Base<Component>()
      .Attribute(AssetManagement::AssetPathAttribute("UI/Prefabs/FloatingText"))
      .Field("text", &FloatingText::text)
      .Field("selfRectTransform", &FloatingText::selfRectTransform)
      .Handler("OnAnimationEnd", &FloatingText::OnAnimationEnd);
}

FloatingText& FloatingText::SetContent(std::string content) {
  text->text = std::move(content);
  return *this;
}

FloatingText& FloatingText::SetColor(Color color) {
  text->color = color;
  return *this;
}

FloatingText& FloatingText::SetAnchoredPosition(Vector2 position) {
  selfRectTransform->SetAnchoredPosition(position);
  return *this;
}

}  // namespace Ovanta::UI
