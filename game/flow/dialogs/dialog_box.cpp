/*
 * Binds the three texts once in the shared base, so that both dialogs, which add only the path of
 * their own prefab, must have the same fields in their templates.
 */
#include "game/flow/dialogs/dialog_box.h"

#include "engine/reflect/type_builder.h"

namespace Ovanta::UI {

void DialogTexts::Describe(TypeBuilder<DialogTexts>& type) {
  type.Base<UiViewBase>()
      .Field("title", &DialogTexts::title)
      .Field("content", &DialogTexts::content)
      .Field("btnText", &DialogTexts::btnText);
}

void DialogBox::Describe(TypeBuilder<DialogBox>& type) {
  type.Base<DialogTexts>().Attribute(AssetPathAttribute("UI/Prefabs/DialogBox"));
}

void DialogBoxLegacy::Describe(TypeBuilder<DialogBoxLegacy>& type) {
  type.Base<DialogTexts>().Attribute(AssetPathAttribute("UI/Prefabs/DialogBoxLegacy"));
}

}  // namespace Ovanta::UI
