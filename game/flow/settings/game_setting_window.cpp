/*
 * Switches the two volumes of the audio manager and shows the language in force, with a second
 * window for choosing another. Neither window keeps a copy of a setting: each reads the state from
 * the audio manager or `Localization` when it starts. The settings window opens the language
 * window and writes the language's name again after that has closed.
 */
#include "game/flow/settings/game_setting_window.h"

#include "engine/localization/localization.h"
#include "engine/reflect/type_builder.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/game.h"
#include "game/core/text/set_language_toggle.h"

namespace Ovanta::UI {
namespace {

constexpr std::string_view kClickSound = "Sound/btn_click";

}  // namespace

void GameSettingWindow::Describe(TypeBuilder<GameSettingWindow>& type) {
  type.Base<UiViewBase>()
      .Attribute(AssetPathAttribute("UI/Prefabs/GameSettingWindow"))
      .Field("currLang", &GameSettingWindow::currLang)
      .Field("sound", &GameSettingWindow::sound)
      .Field("music", &GameSettingWindow::music)
      .Handler("OnToggleMusicChange", &GameSettingWindow::OnToggleMusicChange)
      .Handler("OnToggleSoundChange", &GameSettingWindow::OnToggleSoundChange)
      .Handler("OnBtnLanguageChange", &GameSettingWindow::OnBtnLanguageChange)
      .Handler("OnBtnTOSClick", &GameSettingWindow::OnBtnTOSClick)
      .Handler("OnBtnPPClick", &GameSettingWindow::OnBtnPPClick);
}

void GameSettingWindow::OnToggleMusicChange(bool enable) {
  Game::Audio()->PlayOnce(kClickSound);
  // The toggle knows only full and silent. A volume of 0.4 shows as on in `OnStart`, and switching
  // it off and on again gives 1.
  Game::Audio()->SetPrimaryVolume(enable ? 1 : 0);
}

void GameSettingWindow::OnToggleSoundChange(bool enable) {
  Game::Audio()->PlayOnce(kClickSound);
  Game::Audio()->SetSecondaryVolume(enable ? 1 : 0);
}

void GameSettingWindow::OnBtnLanguageChange() {
  // `currLang` is otherwise written only in `OnStart`, so without this callback it would go on
  // showing the old name.
  Owner()
      ->Open<LanguageWindow>({}, UiCallback::AfterClose({this, &GameSettingWindow::ShowLanguage}))
      .Forget();
}

void GameSettingWindow::OnStart() {
  ShowLanguage();
  // Showing the volumes in force changes nothing, so it makes no sound.
  music->SetOnWithoutNotify(Game::Audio()->PrimaryVolume() > 0);
  sound->SetOnWithoutNotify(Game::Audio()->SecondaryVolume() > 0);
}

void GameSettingWindow::ShowLanguage() { currLang->text = Localization::CurrentLanguageName(); }

void LanguageWindow::Describe(TypeBuilder<LanguageWindow>& type) {
  type.Base<UiViewBase>().Attribute(AssetPathAttribute("UI/Prefabs/LanguageWindow"));
}

void LanguageWindow::OnStart() {
  using Ovanta::Util::SetLanguageToggle;
  for (const auto& choice : GetSceneObject().GetComponentsInChildren<SetLanguageToggle>()) {
    // Only the toggle that matches is touched; this loop does not switch the others off.
    if (choice->Language() == Localization::CurrentLanguage()) {
      choice->GetComponent<Toggle>()->SetOn(true);
    }
  }
}

}  // namespace Ovanta::UI
