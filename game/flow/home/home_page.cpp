/*
 * Fills the page from the server's answer and connects the template's buttons to their handlers.
 * Opening waits for the account, then shows its name and score, and last offers the page's two
 * button groups to the tutorial. The help and settings buttons open further views through the
 * page's owner.
 */
#include "game/flow/home/home_page.h"

#include "engine/reflect/type_builder.h"
#include "game/core/game.h"
#include "game/flow/home/tutorial.h"
#include "game/flow/home/update_account_info.h"
#include "game/flow/nickname/change_nickname.h"
#include "game/flow/settings/game_setting_window.h"
#include "game/net/cache/client_cache.h"

namespace Ovanta::UI {

using namespace OperationHelper;

void HomePage::Describe(TypeBuilder<HomePage>& type) {
  type.Base<UiViewBase>()
      .Attribute(AssetPathAttribute("UI/Prefabs/HomePage"))
      .Field("rootBtns", &HomePage::rootBtns)
      .Field("rootHelp", &HomePage::rootHelp)
      .Field("nickname", &HomePage::nickname)
      .Field("points", &HomePage::points)
      .Handler("OnBtnSurviveModeClick", &HomePage::OnBtnSurviveModeClick)
      .Handler("OnBtnBattleModeClick", &HomePage::OnBtnBattleModeClick)
      .Handler("OnBtnHelperClick", &HomePage::OnBtnHelperClick)
      .Handler("OnBtnSettingsClick", &HomePage::OnBtnSettingsClick)
      .Handler("OnBtnChangeNicknameClick", &HomePage::OnBtnChangeNicknameClick);
}

void HomePage::OnBtnHelperClick() { Owner()->Open(GenericUIPath::GameplayHelperPage).Forget(); }

void HomePage::OnBtnSettingsClick() { Owner()->Open<GameSettingWindow>().Forget(); }

void HomePage::OnBtnChangeNicknameClick() {
  ChangeNickname::ChangeAccountName({this, &HomePage::ShowNickname}, GetCancellationToken())
      .Forget();
}

Task<> HomePage::OnOpen(CancellationToken ct) {
  const auto account = co_await UpdateAccountInfo::Update(Game::Cache()->accountInfo.clientId, ct);
  // The page may have begun to close during the wait. Then, as after a failed request, the labels
  // keep their text and no tutorial is offered.
  if (!account || !Status().IsOpening()) co_return;
  ShowNickname(account->accountName);
  points->text = std::to_string(account->score);
  // The order counts: `TutoHome::Init` takes the first as the mode buttons and the second as the
  // help button.
  TutoMgr::Instance().OnMsg(TutoMsgType::Home, {rootBtns, rootHelp});
}

}  // namespace Ovanta::UI
