/// The screen between seasons: the account, and the choice of a game mode.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/text.h"
#include "game/flow/view_prelude.h"
#include "game/world/records/game_mode.h"

namespace Ovanta::UI {

class HomePage final : public UiViewBase {
 public:
  static void Describe(TypeBuilder<HomePage>& type);

  Event<GameMode> OnGameModeSelected;

  void OnBtnSurviveModeClick() { OnGameModeSelected(GameMode::Survival); }
  void OnBtnBattleModeClick() { OnGameModeSelected(GameMode::Battle); }
  void OnBtnHelperClick();
  void OnBtnSettingsClick();
  void OnBtnChangeNicknameClick();

 private:
  /// Has no transition, and lasts until the server has sent the account.
  Task<> OnOpen(CancellationToken ct) override;
  void ShowNickname(std::string name) { nickname->text = std::move(name); }

  Ref<RectTransform> rootBtns;
  Ref<RectTransform> rootHelp;
  Ref<Text> nickname;
  Ref<Text> points;
};

}  // namespace Ovanta::UI
