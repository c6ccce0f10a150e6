/*
 * Fills a short-lived view with one icon per name and closes it a fixed time after its start.
 */
#include "game/flow/dialogs/new_attach_unlock_tip.h"

#include "engine/assets/resources.h"
#include "engine/core/streams.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/sprite.h"

namespace Ovanta::UI {
namespace {

constexpr float kShowSeconds = 2;

}  // namespace

void NewAttachUnlockTip::Describe(TypeBuilder<NewAttachUnlockTip>& type) {
  type.Base<UiViewBase>()
      .Attribute(AssetPathAttribute("UI/Prefabs/Components/NewAttachUnlockTip"))
      .Field("iconTemplate", &NewAttachUnlockTip::iconTemplate);
}

void NewAttachUnlockTip::SetList(const std::vector<std::string>& names) {
  // Icons are only added, so a second call puts its own after those of the first.
  for (const std::string& name : names) {
    const Ref<Image> icon = Instantiate(iconTemplate, iconTemplate->GetTransform().Parent());
    icon->GetSceneObject().SetActive(true);
    icon->sprite = Resources::Load<Sprite>("UI/Textures/AttachIcon/" + name);
  }
}

void NewAttachUnlockTip::OnStart() {
  // Bound to the view's destruction, so the timer cannot call a view that is gone.
  DisposeOnDestroy(Timer(kShowSeconds, {this, &NewAttachUnlockTip::OnBtnCloseClick}));
}

}  // namespace Ovanta::UI
