/*
 * Registers the window's prefab and its two button handlers, each of which completes the window
 * with a result of its own.
 */
#include "game/flow/summary/extinct_window.h"

#include "engine/reflect/type_builder.h"

namespace Ovanta::UI {

void ExtinctWindow::Describe(TypeBuilder<ExtinctWindow>& type) {
  type.Base<UiViewBase>()
      .Attribute(AssetPathAttribute("UI/Prefabs/ExtinctWindow"))
      .Handler("OnBtnExitClick", &ExtinctWindow::OnBtnExitClick)
      .Handler("OnBtnSpectateClick", &ExtinctWindow::OnBtnSpectateClick);
}

}  // namespace Ovanta::UI
