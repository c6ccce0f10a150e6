#include "game/flow/login/login_phases.h"

#include "engine/core/log.h"
#include "engine/system/data_folder.h"
#include "engine/tasks/waits.h"
#include "game/body/robot/robot_body_generator.h"
#include "game/core/analytics/analytics_tracker.h"
#include "game/core/config/audio_data_set.h"
#include "game/core/config/look_data_sets.h"
#include "game/core/config/server_config.h"
#include "game/core/global_events.h"
#include "game/core/text/localize_content.h"
#include "game/flow/ask_server.h"
#include "game/flow/dialogs/dialog_box.h"
#include "game/flow/login/stop_time.h"
#include "game/flow/nickname/change_nickname.h"
#include "game/flow/procedure/recovery.h"

namespace Ovanta::Procedure {
namespace {

using namespace Network::Request;
using Network::Socket::ClientEventType;

constexpr float kConnectSeconds = 12;
constexpr int kRefusalsBeforeTelling = 3;
constexpr int kLongestRetrySeconds = 8;

/// 1, 2, 4 and 8 seconds after the first four refusals, and 8 after each one from then on.
float RetrySeconds(int refusals) {
  return static_cast<float>(std::min(kLongestRetrySeconds, 1 << std::min(refusals - 1, 3)));
}

/// The dialog goes when `told` is cancelled: by a later success, or by leaving the login.
Task<> TellRefusal(int errorCode, CancellationToken entry, CancellationSource told) {
  const ScopedDisposable endsWithEntry = entry.Register([told] { told.Cancel(); });
  const Ref<UI::DialogBox> dialog =
      co_await UI::OpenUntil<UI::DialogBox>(told.Token(), [errorCode](UI::DialogBox& box) {
        box.SetContent(Util::LocalizeContent("login_refused").SetValue(errorCode));
      });
  co_await Tasks::WaitComplete(dialog, told.Token());
  co_await Game::Instance()->SoftReboot();
}

/// Waits at most `kConnectSeconds` for the outcome; an outcome may never come.
Task<bool> Connect(std::shared_ptr<Network::Client::GameClientConnector> connector,
                   CancellationToken entry) {
  const auto result = std::make_shared<ClientEventType>(ClientEventType::None);
  try {
    connector->Connect([result](ClientEventType outcome) { *result = outcome; });
  } catch (...) {
    Log::Exception(std::current_exception());
    co_return false;
  }
  co_await UntilWithin([result] { return *result != ClientEventType::None; }, kConnectSeconds,
                       entry);
  co_return *result == ClientEventType::ConnectSuccess;
}

void RenewRobotGenerator(GameContext& context) {
  std::shared_ptr<Body::RobotBodyGenerator> earlier;
  if (IOC::TryMake(context, earlier)) earlier->Dispose();
  IOC::WithSingleton(context, std::make_shared<Body::RobotBodyGenerator>());
}

}  // namespace

void EnterGamePhaseBehaviour::OnBeforeEnter() {
  _next = EnterGamePhase::None;
  _done = false;
}

void EnterGamePhaseBehaviour::OnAfterEnter() {
  RebootIfFails(Run(_context->entry), _context->entry).Forget();
}

Task<> OpenStartPagePhase::Run(CancellationToken entry) {
  Log::Info("正在创建Loading界面...");
  const Ref<UI::StartPage> page = co_await UI::OpenUntil<UI::StartPage>(entry);
  Log::Info("已创建Loading界面");
  const auto context = Context();
  page->HandleProgress(context->progressSequence.value());
  context->startPage = page;
  context->progressCompleter = {page, &UI::StartPage::CompleteProgress};
  context->loginType = co_await Tasks::WaitComplete(page, entry);
  ToNext(EnterGamePhase::LoadingCoreAsset);
}

template <class T>
Task<> LoadingCoreAssetPhase::Register(int progress, CancellationToken entry) {
  const std::shared_ptr<T> asset = co_await AssetManagement::Asset::LoadAsync<T>();
  entry.ThrowIfCancelled();
  IOC::WithSingleton(Game::Context(), asset);
  SetProgress(progress);
}

Task<> LoadingCoreAssetPhase::Run(CancellationToken entry) {
  if (!Context()->CoreDataLoaded) {
    Log::Info("正在加载核心配置...");
    co_await Register<Config::AudioDataSet>(1, entry);
    co_await Register<Config::ColorDataSet>(2, entry);
    co_await Register<Config::PatternDataSet>(3, entry);
    co_await Register<Config::ServerConfig>(4, entry);
    RenewRobotGenerator(Game::Context());
    Context()->CoreDataLoaded = true;
    Log::Info("已加载核心配置");
    EventSystem::Invoke(*Game::Events(), Events::GlobalEvents::Keys::CoreAssetLoaded);
  }
  ToNext(EnterGamePhase::ConnectToServer);
}

Task<bool> ConnectToServerPhase::FetchServerSettings(CancellationToken entry) {
  const auto request = co_await AskServer<RequestServerSettings>(entry);
  if (request->IsError()) co_return false;
  Game::Cache()->SyncServerTime(request->Response().serverTime);
  co_return true;
}

void ConnectToServerPhase::OnAfterEnter() {
  // Until the configuration is in, a connection that is lost has failed as one that was never
  // made, and the player is told the same: by the dialog, not by the reboot's toast.
  Context()->lossTakenOver = Context()->clientConnector->TakeOverLoss();
  if (Context()->clientConnector->IsConnected())
    return ToNext(EnterGamePhase::DownloadClientConfig);
  CountedPhase::OnAfterEnter();
}

Task<> ConnectToServerPhase::Run(CancellationToken entry) {
  Log::Info("正在连接至服务器...");
  const auto connector = Context()->clientConnector;
  connector->Initialize();
  const bool isConnected = co_await Connect(connector, entry);
  SetProgress(1);
  Context()->IsConnected = isConnected;
  if (!isConnected || !co_await FetchServerSettings(entry)) {
    co_return co_await EndAfterFailedConnection(entry);
  }
  ToNext(EnterGamePhase::DownloadClientConfig);
  Log::Info("已连接至服务器");
}

Task<> DownloadClientConfigPhase::Run(CancellationToken entry) {
  Log::Info("正在获取服务器配置");
  const auto request = co_await AskServer<RequestClientConfigGet>(entry);
  if (request->IsError()) co_return co_await EndAfterFailedConnection(entry);

  const ResponseClientConfigGet& response = request->Response();
  StoreStopTime(response.serverStopTime);
  if (Game::Cache()->serverTime.Now() >= response.serverStopTime) {
    co_return co_await EndAfterServerStop(entry);
  }
  Game::Config()->ImportConfigs(response.configs);
  SetProgress(1);
  Context()->progressCompleter();
  co_await Yield(entry);
  const auto connector = Context()->clientConnector;
  if (connector->isConnectionLoss) co_return co_await EndAfterFailedConnection(entry);
  // From here a loss before the first refusal is the reboot's.
  Context()->lossTakenOver.Dispose();
  ToNext(EnterGamePhase::Login);
  Log::Info("获取服务器配置成功");
}

Task<> LoginPhase::Run(CancellationToken entry) {
  _cts = {};
  const ScopedDisposable endsWithEntry = entry.Register([attempt = _cts] { attempt.Cancel(); });
  const auto connector = Context()->clientConnector;
  if (const int refusals = Context()->loginRefusals; refusals > 0) {
    co_await Delay(RetrySeconds(refusals), _cts.Token());
    if (!connector->IsConnected() && !co_await Reconnect(entry)) {
      // The dialog about the refusals, when it is up, stays the one thing that the player is told,
      // and the attempts go on behind it, at the same pace and uncounted, until one gets through.
      if (refusals >= kRefusalsBeforeTelling) co_return ToNext(EnterGamePhase::Login);
      co_return co_await EndAfterFailedConnection(entry);
    }
  }
  Log::Info("正在登陆...");
  const auto request = std::make_shared<RequestLogin>(DeviceId());
  request->handleException = {this, [this](const auto& error) { HandleException(error); }};
  co_await connector->SendRequest(request)->Wait(_cts.Token());
  // A refusal, or a loss after one, has sent the next attempt on its way; a loss before any is
  // the reboot's.
  if (request->IsError()) co_return;
  _refusalTold.Cancel();
  Context()->lossTakenOver.Dispose();
  // The answer came with the close: the reboot that the loss brings has started.
  if (connector->isConnectionLoss) co_return;

  const Network::Client::AccountInfo& account = request->Response().accountInfo;
  Game::Cache()->RegisterAccountInfo(account);
  if (account.isNew) AnalyticsTracker::Register(account.accountName);
  AnalyticsTracker::Login(account.accountName);
  if (account.accountName.empty()) co_await OperationHelper::ChangeNickname::First({}, entry);
  entry.ThrowIfCancelled();
  // The name was lost with the connection, and the reboot is on its way.
  if (connector->isConnectionLoss) co_return;
  ToNext(EnterGamePhase::GameStartDone);
  Log::Info("登陆完成");
}

Task<bool> LoginPhase::Reconnect(CancellationToken entry) {
  Log::Info("正在重新连接至服务器...");
  const auto connector = Context()->clientConnector;
  connector->Disconnect();
  connector->Initialize();
  co_return co_await Connect(connector, entry) &&
      co_await ConnectToServerPhase::FetchServerSettings(entry);
}

void LoginPhase::HandleException(const Network::Exceptions::ClientSessionException& error) {
  const auto context = Context();
  // The server never heard this login, so there is nothing to count or to tell. Before any
  // refusal the reboot that the loss brings starts the login again; after one the next attempt
  // connects anew, so that the dialog about the refusals stays up.
  const bool isLost =
      error.errCode == static_cast<int>(Network::Client::ServerErrorCode::ConnectionLost);
  if (isLost && !context->lossTakenOver) return;
  _cts.Cancel();
  if (!isLost) {
    if (!context->lossTakenOver) context->lossTakenOver = context->clientConnector->TakeOverLoss();
    if (++context->loginRefusals == kRefusalsBeforeTelling) {
      _refusalTold = {};
      TellRefusal(error.errCode, context->entry, _refusalTold).Forget();
    }
  }
  ToNext(EnterGamePhase::Login);
}

}  // namespace Ovanta::Procedure
