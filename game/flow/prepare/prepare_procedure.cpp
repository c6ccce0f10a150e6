#include "game/flow/prepare/prepare_procedure.h"

#include "engine/core/application.h"
#include "game/core/logging/game_log.h"
#include "game/flow/ask_server.h"
#include "game/flow/operations/get_biology_info.h"
#include "game/flow/operations/get_player_data.h"
#include "game/flow/prepare/preparation_area_page.h"
#include "game/flow/season/frame_stream.h"
#include "game/flow/summary/summary.h"
#include "game/net/streams/push_receivers.h"

namespace Ovanta::Procedure {
namespace {

using namespace Network::Request;
using Network::Client::SeasonInfo;
using Network::Client::SeasonStatus;
using UI::UiPreparationAreaPage;

constexpr float kPollSeconds = 0.5F;
/// After this many refusals in a row, the season is taken to be gone.
constexpr int kMostRefusals = 10;

/// Asks about one season again and again, with one request.
class SeasonPoll {
 public:
  SeasonPoll(int seasonId, CancellationToken ct)
      : _request(std::make_shared<RequestSeasonInfo>(seasonId)), _ct(std::move(ct)) {}

  /// The latest answer; empty after an error.
  const SeasonInfo& Info() const { return _request->Response().seasonInfo; }
  bool IsError() const { return _request->IsError(); }

  Task<> Ask() const {
    _request->Reset();
    return Game::Connector()->SendRequest(_request)->Wait(_ct);
  }

 private:
  std::shared_ptr<RequestSeasonInfo> _request;
  CancellationToken _ct;
};

Task<> FetchMembers(std::vector<int> memberIds, int seasonId, CancellationToken ct) {
  for (const int clientId : memberIds) {
    GameLog::ProcedureInfo(fmt::format("预检查玩家({0})信息", clientId));
    const OperationHelper::GetPlayerData member(clientId, seasonId);
    if (member.IsActive()) continue;
    GameLog::ProcedureInfo(fmt::format("下载玩家({0})信息", clientId));
    co_await member.Fetch(ct);
  }
  // A robot is named by the seed in its body, after every robot before it: with all the bodies in,
  // no name changes in play.
  for (const int clientId : memberIds) {
    const auto member = Game::Cache()->Players().Find(clientId);
    if (member && member->playerType == GamePlay::PlayerType::Robot) {
      co_await OperationHelper::GetBiologyInfo(clientId, 0, seasonId).GetOrFetch(ct);
    }
  }
}

/// False when the season finishes first, after which no more frames come.
Task<bool> WaitForFrames(SeasonPoll season, CancellationToken ct) {
  const auto connector = Game::Connector();
  while (!connector->IsFrameEnqueuedEnough()) {
    if (season.Info().seasonStatus == SeasonStatus::Finish) co_return false;
    const Task<> pause = Delay(kPollSeconds, ct);
    co_await Until([=] { return pause.IsDone() || connector->IsFrameEnqueuedEnough(); }, ct);
    if (connector->IsFrameEnqueuedEnough()) break;
    const Task<> answer = season.Ask();
    co_await Until([=] { return answer.IsDone() || connector->IsFrameEnqueuedEnough(); }, ct);
  }
  co_return true;
}

}  // namespace

void PrepareProcedure::OnAfterEnter() {
  Application::Instance().screenSleep = ScreenSleep::Never;
  RunUnattended(WaitEnterGame(EntryToken()));
}

Task<> PrepareProcedure::WaitEnterGame(CancellationToken entry) {
  const std::optional join = Game::Cache()->joinInfo;
  if (!join) throw std::logic_error("Must join season.");
  const GameMode mode = Context()->gameplayParam.mode;
  const std::chrono::seconds maxWaitTime((*Game::Config())[mode]->seasonSetting.waitGamerJoinSecs);

  const SeasonPoll season(join->seasonId, entry);
  co_await season.Ask();
  const UiPreparationAreaPage::InitArg arg{mode, season.Info().seasonCreateTime, maxWaitTime};
  // The page closes as this step ends, unless play follows: it then stays until play is shown
  // beneath it, so that no empty sea shows between them, and play closes it.
  const CancellationSource pageLife;
  ScopedDisposable endsWithEntry = entry.Register([pageLife] { pageLife.Cancel(); });
  const auto page = co_await UI::OpenUntil<UiPreparationAreaPage>(
      pageLife.Token(), [arg](UiPreparationAreaPage& opening) { opening.Initialize(arg); },
      UI::CameraGroup());
  page->UpdateSeasonInfo(season.Info());

  GameLog::ProcedureInfo("等待赛季进入预备状态");
  for (int refusals = 0; season.Info().seasonStatus <= SeasonStatus::WaitPlayerJoin;) {
    refusals = season.IsError() ? refusals + 1 : 0;
    if (refusals == kMostRefusals) throw std::runtime_error("The season's status is unknown");
    co_await Delay(kPollSeconds, entry);
    co_await season.Ask();
    page->UpdateSeasonInfo(season.Info());
  }

  GameLog::ProcedureInfo("开启帧数据同步");
  page->OnSeasonStart();
  Game::Connector()->SetIsEnableFrameBuffered(true);
  // Without the stream, the wait for its frames would last the whole season.
  if ((co_await AskServer<RequestSyncSwitch>(entry, ServerCommand::SyncFrame, true))->IsError()) {
    throw std::runtime_error("开启同步推流失败，流程中断");
  }

  GameLog::ProcedureInfo("检查赛季中玩家的信息并下载");
  co_await season.Ask();
  if (season.IsError()) throw std::runtime_error("The season's members are unknown");
  co_await FetchMembers(season.Info().memberIds, join->seasonId, entry);
  // The member status comes once a second with the stream. Taken from here on, play opens on the
  // season's clock and ranks without waiting for the next one.
  const ScopedDisposable status = Disposable(Network::Client::FetchLocalPlayerStatus::Start());

  GameLog::ProcedureInfo("等待游戏开始");
  while (season.Info().seasonStatus == SeasonStatus::WaitGameStart) {
    co_await Delay(kPollSeconds, entry);
    co_await season.Ask();
  }

  GameLog::ProcedureInfo("等待帧累积完成");
  if (co_await WaitForFrames(season, entry)) {
    GameLog::ProcedureInfo("准备完成");
    // Leaving for play no longer closes the page: play does, once it is shown.
    endsWithEntry.Dispose();
    co_return ToNext(GameProcedure::GamePlay);
  }

  co_await UI::Close(page);
  entry.ThrowIfCancelled();
  Application::Instance().screenSleep = ScreenSleep::SystemSetting;
  OperationHelper::LeaveSeason();
  const bool goesOn = co_await OperationHelper::Summary::OpenSummaryPageAndWaitComplete(
      join->clientId, join->seasonId, entry);
  entry.ThrowIfCancelled();
  if (!goesOn) co_return;
  ToNext(GameProcedure::Home);
}

}  // namespace Ovanta::Procedure
