/*
 * Leads the player from the home page through the body editor to a new season. Entering opens the
 * page, whose mode event closes it and opens the editor; the editor's completion then either joins
 * a season or brings the page back. `_disposable` ties the steps together, since it closes the
 * current page both on a choice and on leaving.
 */
#include "game/flow/home/home_procedure.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/reflect/enum_name.h"
#include "game/core/config/client_config.h"
#include "game/core/game.h"
#include "game/flow/editor/edit_biology.h"
#include "game/flow/home/home_page.h"
#include "game/flow/procedure/recovery.h"
#include "game/flow/season/join_season.h"

namespace Ovanta::Procedure {

void HomeProcedure::OnAfterEnter() { ShowHomePage(); }

void HomeProcedure::OnBeforeExit() {
  GameProcedureBase::OnBeforeExit();
  _disposable.Dispose();
}

void HomeProcedure::ShowHomePage() { RunUnattended(OpenHomePage()); }

Task<> HomeProcedure::OpenHomePage() {
  // One that is fading out cannot serve: the player would be left without a page.
  const auto isUsablePage = [](UI::IUiView& view) {
    return dynamic_cast<UI::HomePage*>(&view) != nullptr && !view.Status().IsClosing();
  };
  if (UI::OverlayGroup()->Find(isUsablePage)) co_return;
  // The entry token goes along, so that a wait that outlasts this stay in the procedure can be
  // cancelled.
  const Ref<UI::HomePage> page = co_await UI::OpenUntil<UI::HomePage>(EntryToken());
  _disposable = UI::GetCloseDisposeHandler(page);
  page->OnGameModeSelected.Add({this, &HomeProcedure::OnGameModeSelected});
  // Its buttons can still be hit while it fades out.
  UI::OnBeforeClose(page, [page] { page->OnGameModeSelected.Clear(); });
}

void HomeProcedure::OnGameModeSelected(GameMode mode) {
  // The page goes before the editor comes, so a failure in between would leave the player with
  // neither. Hence the reboot, after which the exception still travels on.
  _disposable.Dispose();
  try {
    OpenEditor(mode);
  } catch (...) {
    RebootAfterFailure().Forget();
    throw;
  }
}

void HomeProcedure::OpenEditor(GameMode mode) {
  const std::shared_ptr<const Config::ClientConfig> config = (*Game::Config())[mode];
  const std::vector<int>& budgets = config->seasonSetting.seasonInitDNAs;
  int level = 1;
  if (mode == GameMode::Battle) {
    // Levels count from one and the list from zero: level 3 takes `budgets.at(2)`. With an empty
    // list `at` throws, which `OnGameModeSelected` answers with a reboot.
    level = Random::Range(0, static_cast<int>(budgets.size())) + 1;
    Log::Info("随机初始DNA:{0}/{1}", level, budgets.size());
  } else if (mode != GameMode::Survival) {
    throw std::out_of_range("mode: " + EnumName(mode));
  }
  // The token is copied now and tested before `this` is used, so an edit that completes after its
  // cancellation is dropped.
  const auto onComplete = [this, mode, level,
                           entry = EntryToken()](const EditMode::EditChange& change) {
    if (!entry.IsCancelled()) OnEditComplete(mode, change, level);
  };
  OperationHelper::EditBiology::First(mode, budgets.at(level - 1), onComplete).Invoke();
}

void HomeProcedure::OnEditComplete(GameMode mode, const EditMode::EditChange& change,
                                   int initDnaLevel) {
  // An unchanged body means that no season is joined. The page was closed when the mode was
  // chosen, so it has to be opened again.
  if (!change.isChanged) return ShowHomePage();
  OperationHelper::JoinSeason::JoinNewGround(mode, change.bodyMetadata, initDnaLevel)
      .Invoke(EntryToken());
}

}  // namespace Ovanta::Procedure
