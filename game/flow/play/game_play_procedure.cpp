/*
 * Runs a season from the first synchronised frame to the summary. Start switches on the frame
 * stream, waits for data, opens the views and then starts the watchers, whose game over leads to
 * spectating or to Stop. Two cancellation sources divide the work: _play covers the whole of play
 * and _edit a single re-edit of the body. EndPlay cancels both, and work that must outlast play,
 * such as the summary, uses the entry token instead.
 */
#include "game/flow/play/game_play_procedure.h"

#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "game/body/editor/biology_editor_helper.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/effects/particle_manager.h"
#include "game/core/logging/game_log.h"
#include "game/flow/ask_server.h"
#include "game/flow/dialogs/ui_toast.h"
#include "game/flow/editor/edit_biology.h"
#include "game/flow/operations/get_biology_info.h"
#include "game/flow/play/play_watchers.h"
#include "game/flow/prepare/preparation_area_page.h"
#include "game/flow/season/frame_stream.h"
#include "game/flow/summary/extinct_window.h"
#include "game/flow/summary/summary.h"
#include "game/net/streams/push_receivers.h"

namespace Ovanta::Procedure {
namespace {

using namespace Network::Request;
using namespace OperationHelper;
using Body::Metadata::SharedBody;
using GamePlay::GameOverReason;

constexpr CameraBlend kShortBlend{Ease::OutQuad, 0.5F};
/// The member status comes once a second; a season that sends none for this long is broken.
constexpr double kStatusPatienceSeconds = 5;

CameraBrain& Brain() { return *Game::Make<Camera>()->GetComponent<CameraBrain>(); }

bool IsLocalPlayerDead() {
  const auto player = Game::Cache()->Players().LocalPlayerData();
  return player && player->isDead;
}

/// Null when the server does not give it.
Task<SharedBody> FetchNewestBody(CancellationToken ct) {
  const Network::Client::JoinInfo join = Game::Cache()->joinInfo.value();
  // The newest index comes from the server and not from the cached record. With a bodyIndexMax of
  // 3, body 3 is then taken from the cache or fetched.
  const auto member = co_await AskServer<RequestMemberGet>(ct, join.clientId, join.seasonId);
  if (member->IsError() || member->IsAborted()) co_return nullptr;
  const GetBiologyInfo newest(join.clientId, member->Response().bodyIndexMax, join.seasonId);
  // This throws if the body is not cached and the member's record is not either, because the
  // request above does not store the record.
  const auto info = co_await newest.GetOrFetch(ct);
  co_return info ? info->bodyMetadata : nullptr;
}

}  // namespace

GamePlayProcedure::GamePlayProcedure() : GameProcedureBase(GameProcedure::GamePlay) {
  _views.OnReeditBiology.Add({this, [this] { RunUnattended(OnReeditBody()); }});
  _views.OnQuitSpectate.Add({this, [this] { RunUnattended(Stop()); }});
}

void GamePlayProcedure::SetCameraBlend() {
  // The former blend is kept for RevertCameraBlend. Calls should alternate, since a second one in
  // a row would save the short blend in its place.
  _cameraBlend = std::exchange(Brain().defaultBlend, kShortBlend);
}

void GamePlayProcedure::RevertCameraBlend() {
  // Taking the saved blend also empties it, so reverting twice, or without a saved blend, changes
  // nothing.
  if (const auto saved = std::exchange(_cameraBlend, std::nullopt)) Brain().defaultBlend = *saved;
}

void GamePlayProcedure::OnAfterEnter() {
  // A cancelled source stays cancelled, so each entry needs a new one before Start takes its
  // token.
  _play = {};
  RunUnattended(Start());
}

void GamePlayProcedure::OnBeforeExit() {
  GameProcedureBase::OnBeforeExit();
  _disposable.Clear();
  // Stop has usually ended play already, but the procedure may also be left another way, so
  // EndPlay has to bear being called twice.
  EndPlay();
  _cameraBlend.reset();
  _isSpectateMode = false;
  LeaveSeason();
}

Task<> GamePlayProcedure::Start() {
  const CancellationToken ct = _play.Token();
  // The page of the preparation is left over the sea until play is shown, however play starts or
  // fails to.
  const auto closePreparation = [] {
    if (const auto page = UI::CameraGroup()->Find<UI::UiPreparationAreaPage>()) {
      UI::Close(page).Forget();
    }
  };
  const ScopedDisposable preparation = Disposable(closePreparation);
  Game::Audio()->PlayBackgroundMusic();
  const auto connector = Game::Connector();
  GameLog::ProcedureInfo("正在请求同步推流...");
  // Without the stream no frame would fill the buffer, and the wait below has no time limit, so an
  // error ends the start here.
  if ((co_await AskServer<RequestSyncSwitch>(ct, ServerCommand::SyncFrame, true))->IsError()) {
    throw std::runtime_error("开启同步推流失败，流程中断");
  }
  connector->SetIsEnableFrameBuffered(true);
  connector->isEnableFrameDataFill = true;
  // The clock, the DNA and the ranks come with the member status, once a second: play is shown
  // once the first has come with the first frame, so that none of them reads zero meanwhile.
  DisposeOnExit(Network::Client::FetchLocalPlayerStatus::Start());
  const auto buffer = connector->DataBuffer();
  co_await Until([buffer] { return buffer->isDataFilled; }, ct);
  if (!co_await UntilWithin([buffer] { return buffer->seasonTimeLeft.has_value(); },
                            kStatusPatienceSeconds, ct)) {
    throw std::runtime_error("The season's clock has not come");
  }

  GameLog::ProcedureInfo("游戏内数据已就绪，开始加载资源...");
  co_await OpenGameViews();
  // The watchers come after the views, so a game over they report cannot arrive while the views
  // are still opening for the first time.
  StartWatchers();
  GameLog::ProcedureInfo("已进入游戏!");
}

void GamePlayProcedure::StartWatchers() {
  const auto onGameOver = [this](GameOverReason reason) {
    return Handler<>(this, [this, reason] { RunUnattended(GameOver(reason)); });
  };
  // These three must not open anything over the summary.
  const auto watch = [this](const Disposable& watcher) {
    // Tied to _play and not to the exit: Stop cancels _play before the summary opens, while the
    // procedure itself is left only after it.
    _play.Token().Register([watcher] { watcher.Dispose(); });
  };
  watch(CheckAttachUnlock::Start());
  watch(CheckPlayerGameOver::Start(onGameOver(GameOverReason::Extinction)));
  watch(CheckSeasonTimeout::Start(Game::Cache()->joinInfo.value().seasonId,
                                  onGameOver(GameOverReason::SeasonOver)));
}

Task<> GamePlayProcedure::OpenGameViews() { return _views.Open(Context()->gameplayParam.mode); }

Task<> GamePlayProcedure::GameOver(GameOverReason reason) {
  // Extinction leaves the player a choice between leaving and watching; any other reason ends play
  // directly.
  if (reason != GameOverReason::Extinction) co_return co_await Stop();
  const CancellationToken ct = _play.Token();
  const auto window = co_await UI::OpenUntil<UI::ExtinctWindow>(ct);
  const UI::ExtinctWindowResult choice = co_await UI::WaitCompleteThenClose(window, {}, ct);
  // The season may have ended while the window was open. Stop is then already under way, and the
  // choice no longer counts.
  ct.ThrowIfCancelled();
  if (choice == UI::ExtinctWindowResult::Exit) co_return co_await Stop();

  // A re-edit has closed the game views. Once it is cancelled it does not reopen them itself, so
  // that is done here before they are switched to spectating.
  if (_edit) {
    CancelEdit();
    co_await OpenGameViews();
  }
  _views.SetSpectateMode();
  _isSpectateMode = true;
}

Task<> GamePlayProcedure::Stop() {
  // Quitting and the end of the season can both lead here. The first call cancels _play below, and
  // a later one returns at once.
  if (_play.IsCancelled()) co_return;
  // The wait and the summary below run after _play is cancelled, so they need the token of the
  // entry.
  const CancellationToken entry = EntryToken();
  Application::Instance().screenSleep = ScreenSleep::SystemSetting;
  const std::optional join = Game::Cache()->joinInfo;
  if (!join) throw std::logic_error("正在退出游戏流程，但是JoinInfo为Null");

  EndPlay();
  // The extinction window may still be closing after the cancellation, and the summary waits until
  // it is gone.
  co_await Until([] { return !UI::OverlayGroup()->Exists<UI::ExtinctWindow>(); }, entry);
  const bool goesOn =
      co_await Summary::OpenSummaryPageAndWaitComplete(join->clientId, join->seasonId, entry);
  entry.ThrowIfCancelled();
  if (!goesOn) co_return;
  ToNext(GameProcedure::Home);
}

void GamePlayProcedure::EndPlay() {
  _views.Close();
  _play.Cancel();
  CancelEdit();
  Game::Audio()->StopBackgroundMusic();
  Game::Particle()->DisposeAll();
}

Task<> GamePlayProcedure::OnReeditBody() {
  // Ignores a press while an edit is running or after play has ended.
  if (_edit || _play.IsCancelled()) co_return;
  const CancellationToken ct = _edit.emplace().Token();
  Game::Particle()->DisposeAll();
  _views.Close();

  const SharedBody body = co_await FetchNewestBody(ct);
  // A cancelled edit must stop here: whoever called CancelEdit has taken over the views, and going
  // on would open the editor or the views again.
  ct.ThrowIfCancelled();
  if (body) {
    co_await EditAndUpload(body, ct);
  } else {
    UI::TellPlayer("reedit_unavailable");
  }
  ct.ThrowIfCancelled();
  co_await OpenGameViews();
  // The player may have died while the editor was open, so the reopened views have to be switched
  // to spectating.
  if (IsLocalPlayerDead()) _views.SetSpectateMode();
  // Cleared last, so that until the views are back a second edit is refused and GameOver still
  // sees this one.
  _edit.reset();
}

Task<> GamePlayProcedure::EditAndUpload(SharedBody body, CancellationToken ct) {
  const GameMode mode = Context()->gameplayParam.mode;
  // The callback shares ownership of the result, so it can still write to it if this task has been
  // cancelled and its frame is gone.
  const auto change = std::make_shared<std::optional<EditMode::EditChange>>();
  EditBiology::Reedit(mode, body, [change](EditMode::EditChange made) { *change = made; }).Invoke();
  co_await Until([change] { return change->has_value(); }, ct);
  // A body that was not changed is not sent, nor is one whose owner died during the edit.
  if ((*change)->isChanged && !IsLocalPlayerDead()) {
    co_await EditBiology::UploadBodyData(mode, (*change)->bodyMetadata, ct);
  }
}

void GamePlayProcedure::CancelEdit() {
  // _edit is emptied before the cancellation, so code that runs in response finds no edit, and a
  // repeated call cancels nothing.
  if (const auto edit = std::exchange(_edit, std::nullopt)) edit->Cancel();
  Game::Make<EditMode::BiologyEditorHelper>()->Close();
}

}  // namespace Ovanta::Procedure
