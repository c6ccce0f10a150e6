/// Music, sound and language.
#pragma once

#include "engine/ui/text.h"
#include "engine/ui/widgets/toggle.h"
#include "game/flow/widgets/game_ui_helper.h"

namespace Ovanta::UI {

class GameSettingWindow final : public AudibleWindow {
 public:
  static void Describe(TypeBuilder<GameSettingWindow>& type);

  void OnToggleMusicChange(bool enable);
  void OnToggleSoundChange(bool enable);
  void OnBtnLanguageChange();
  /// The game has neither terms of service nor a privacy policy to show.
  void OnBtnTOSClick() {}
  void OnBtnPPClick() {}

 private:
  void OnStart() override;
  void ShowLanguage();

  Ref<Text> currLang;
  Ref<Toggle> sound;
  Ref<Toggle> music;
};

/// One toggle for each language.
class LanguageWindow final : public AudibleWindow {
 public:
  static void Describe(TypeBuilder<LanguageWindow>& type);

 private:
  void OnStart() override;
};

}  // namespace Ovanta::UI
