/// What several of the game's views share: the page sounds and the paths of the help pages.
#pragma once

#include "game/flow/view_prelude.h"

namespace Ovanta::UI {

namespace GameUiHelper {
void Sound_UiPageOpen();
void Sound_UiPageClose();
}  // namespace GameUiHelper

namespace GenericUIPath {
inline constexpr const char* GameplayHelperPage = "UI/Prefabs/GameplayHelperPage";
inline constexpr const char* EditPanelHelperPage = "UI/Prefabs/EditPanelHelperPage";
}  // namespace GenericUIPath

/// The base of a window that plays the page sounds ahead of its transitions. Describe `UiViewBase`
/// as the base.
class AudibleWindow : public UiViewBase {
 protected:
  Task<> OnOpen(CancellationToken ct) override;
  Task<> OnClose(CancellationToken ct) override;
};

/// An empty page.
class PlayGroundLoadingPage final : public UiViewBase {};

}  // namespace Ovanta::UI
