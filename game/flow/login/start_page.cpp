/*
 * Runs the opening screen, turning its buttons into a login type or a settings window. State lives
 * in the StartData model, which the methods write through Model() and Describe registers by name.
 * OnBeforeOpen makes that model, so it has to run before the others touch it.
 */
#include "game/flow/login/start_page.h"

#include "engine/core/streams.h"
#include "engine/reflect/type_builder.h"
#include "game/flow/settings/game_setting_window.h"
#include "game/flow/settings/server_settings_window.h"
#include "game/world/records/game_tips.h"

namespace Ovanta::UI {
namespace {

constexpr float kTipSeconds = 3;

}  // namespace

void StartData::Describe(TypeBuilder<StartData>& type) {
  type.Base<ObservableTemplate>()
      .RuntimeField("progress", &StartData::progress)
      .RuntimeField("tips", &StartData::tips)
      .RuntimeField("started", &StartData::started)
      .RuntimeField("showProgress", &StartData::showProgress);
}

void StartPage::Describe(TypeBuilder<StartPage>& type) {
  type.Base<UiViewBase>()
      .Attribute(AssetPathAttribute("UI/Prefabs/StartPage"))
      .Field("slider", &StartPage::slider)
      .Handler("OnLoginWithZarvo", &StartPage::OnLoginWithZarvo)
      .Handler("OnEditServerSettingsButtonClick", &StartPage::OnEditServerSettingsButtonClick)
      .Handler("OnBtnSettingsClick", &StartPage::OnBtnSettingsClick);
}

// The sequence is captured by value, so the caller need not keep its own. The polling is tied to
// the page and ends when that is destroyed.
void StartPage::HandleProgress(ProgressGroup::ProgressSequence sequence) {
  DisposeOnDestroy(
      EveryFrame({this, [this, sequence] { SetProgress(sequence.ProgressPercent()); }}));
}

void StartPage::CompleteProgress() {
  slider->FastForward();
  Model().showProgress.SetValue(false);
}

void StartPage::OnLoginWithZarvo() {
  // Completing the page does not end its use: the bar and the started flag are set on it
  // afterwards.
  Complete(Network::Client::LoginType::Zarvo);
  Model().showProgress.SetValue(true);
  Model().started.SetValue(true);
}

void StartPage::OnEditServerSettingsButtonClick() {
  OverlayGroup()->Open<ServerSettingsWindow>().Forget();
}

void StartPage::OnBtnSettingsClick() { Owner()->Open<GameSettingWindow>().Forget(); }

void StartPage::OnBeforeOpen() {
  // The model comes first because ShowTip writes to it. Its showProgress starts as true, so the
  // bar has to be switched off here until login begins.
  StartData& model = CreateTemplate();
  DisposeOnDestroy(Interval(kTipSeconds, {this, &StartPage::ShowTip}));
  model.showProgress.SetValue(false);
}

void StartPage::ShowTip() { Model().tips.SetValue(GamePlay::GameTips::GetRandom()); }

}  // namespace Ovanta::UI
