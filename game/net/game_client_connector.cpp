/*
 * Drives the connection once a frame and moves world frames from the stream to the game's data.
 * `Initialize` builds the helper and the frame buffer and subscribes `OnFrameUpdate`, which first
 * updates the helper and then passes on at most one buffered frame. `isConnectionLoss` ties the
 * parts together: a reported loss sets it, which stops the filling and keeps further reports quiet
 * until `Connect` or `Initialize` clears it. Whether a loss reboots the game at once depends on
 * the count of handles given out by `TakeOverLoss`.
 */
#include "game/net/game_client_connector.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/streams.h"
#include "engine/core/time.h"
#include "game/core/game.h"
#include "game/core/global_events.h"
#include "game/core/logging/game_log.h"
#include "game/net/connection/server_connection_helper.h"
#include "game/net/streams/frame_buffer.h"
#include "game/world/data/game_data_buffer.h"

namespace Ovanta::Network::Client {

using Socket::ClientEventType;

namespace {

/// The game quits, or is torn down, or already goes back to the start page.
bool IsGameGoing() {
  const Application& application = Application::Instance();
  if (application.IsQuitRequested() || application.IsQuitting() || Game::IsQuit()) return true;
  const Ref<Game> game = Game::Instance();
  // A missing game counts as going, so a false answer also tells the caller that there is a game
  // to reboot.
  return !game || game->IsRebooting();
}

}  // namespace

void GameClientConnector::Initialize() {
  isConnectionLoss = false;
  _isDisposed = false;
  _dataBuffer = Game::DataBuffer().Shared();
  // Drops the subscriptions of an earlier `Initialize`; otherwise `OnFrameUpdate` would run twice
  // a frame.
  _disposable.Clear();

  const auto config = Game::Make<Config::ServerConfig>();
  const std::string ip = config->GetIp();
  _frameBuffer = std::make_shared<FrameBuffer>(config.Shared());
  std::shared_ptr<ISyncStreamProxy> proxy;
  if (mock) {
    _connectionHelper = std::make_shared<MockHelper>();
  } else {
    proxy = std::make_shared<ServerProxy>();
    // Links the stream to the same buffer that `OnFrameUpdate` drains. A mock connector makes no
    // such link.
    proxy->RegisterSyncReceiver(_frameBuffer);
    _connectionHelper = std::make_shared<ServerConnectionHelper>(proxy, ip, config->GetPort());
  }
  _connectionHelper->OnConnectionLoss.Add({this, &GameClientConnector::OnConnectionLoss});
  IOC::WithSingleton(Game::Context(), proxy);

  // Quitting closes the connection but leaves `_isDisposed` false, so `IsGameGoing` has to look
  // for a quit by itself.
  _disposable.Add(EventSystem::Subscribe<>(*Game::Events(),
                                           Events::GlobalEvents::Keys::ApplicationQuit,
                                           {this, &GameClientConnector::Disconnect}));
  _disposable.Add(EveryFrame({this, &GameClientConnector::OnFrameUpdate}));
}

void GameClientConnector::Connect(ConnectCallback callback) {
  RequireInitialized();
  if (IsConnected()) return;
  // Cleared when the attempt starts, not when it succeeds. From here on a new loss is reported
  // again, and a `TakeOverLoss` handle that is released finds no standing loss unless another one
  // has come.
  isConnectionLoss = false;
  GameLog::ConnectionInfo("正在建立与服务器的通讯...");
  _connectionHelper->Connect([callback](ClientEventType result) {
    if (result == ClientEventType::ConnectSuccess) GameLog::ConnectionInfo("连接服务器成功!");
    if (result == ClientEventType::ConnectFailed) Log::Error("连接服务器失败!");
    callback(result);
  });
}

FrameBuffer& GameClientConnector::GetFrameBuffer() const {
  RequireInitialized();
  return *_frameBuffer;
}

bool GameClientConnector::IsEnableFrameBuffered() const {
  return GetFrameBuffer().isEnableFrameBuffered;
}

void GameClientConnector::SetIsEnableFrameBuffered(bool enable) {
  GetFrameBuffer().isEnableFrameBuffered = enable;
}

int GameClientConnector::FrameCount() const { return GetFrameBuffer().Count(); }

bool GameClientConnector::IsFrameEnqueuedEnough() const {
  return FrameCount() >= GetFrameBuffer().specifiedFrameCount;
}

void GameClientConnector::Disconnect() {
  Log::Info("关闭连接");
  // Also the guard for the next line: before the first `Initialize` this throws, so the null
  // helper is never reached.
  SetIsEnableFrameBuffered(false);
  _connectionHelper->Close();
  // Comes after the close, so that frames buffered up to then are dropped as well.
  ClearFrameQueue();
}

void GameClientConnector::ClearFrameQueue() {
  if (IsInitialized()) _frameBuffer->Clear();
}

void GameClientConnector::Dispose() {
  if (!IsInitialized()) return;
  // Set before the teardown, so that a loss handle released during it already sees a disposed
  // connector and starts no reboot. The helper object is kept, which is why `IsInitialized` stays
  // true afterwards.
  _isDisposed = true;
  _disposable.Clear();
  Disconnect();
}

Disposable GameClientConnector::TakeOverLoss() {
  ++_lossTakers;
  // Copies of the closure share `isTaken`, so one handle lowers the count once, however often it
  // runs. With two handles out and a loss standing, the first release takes the count from 2 to 1
  // and does nothing; the second takes it to 0 and reboots.
  return Disposable([self = Ref(this), isTaken = std::make_shared<bool>(true)] {
    if (!std::exchange(*isTaken, false) || !self) return;
    // A loss that came while the handle was held, and that its holder never made good by
    // connecting again, is the reboot's from now on, unless the connection has been put away, the
    // game is going, or a reboot has already begun: each of these sees to the loss itself.
    if (--self->_lossTakers == 0 && self->isConnectionLoss && !self->_isDisposed &&
        !IsGameGoing()) {
      self->RebootForLoss();
    }
  });
}

void GameClientConnector::RequireInitialized() const {
  if (!IsInitialized()) throw std::logic_error("Connector not initialized");
}

void GameClientConnector::Send(const std::shared_ptr<IRequestHandler>& handler) {
  if (!handler->DisableLog()) GameLog::ConnectionInfo("[Client]正在请求... " + handler->ToString());
  if (!IsInitialized()) throw std::runtime_error(kNotConnected);
  // The newcomer is the one aborted; the request already in flight is left alone.
  if (_connectionHelper->IsRequesting(handler->RequestId())) return handler->Abort();
  // The callback holds the handler, which keeps it alive until the answer can be handed to it.
  _connectionHelper->SendRequest(
      handler, [handler](SharedResponse response) { handler->Complete(std::move(response)); });
}

void GameClientConnector::OnFrameUpdate() {
  // Runs ahead of the checks, so the helper is updated even while filling is off or no connection
  // stands. Should a loss be flagged during this call, filling stops in the same frame.
  _connectionHelper->OnUpdate(Time::DeltaTime());
  if (isConnectionLoss || !isEnableFrameDataFill) return;
  if (!_connectionHelper->IsConnected() || !_connectionHelper->IsActive()) return;
  if (const SyncData::SharedFrame frame = _frameBuffer->Dequeue()) _dataBuffer->Sync(*frame);
}

void GameClientConnector::OnConnectionLoss() {
  // Lets only the first report of a loss through. With a taker the flag stays set, and the release
  // of the last handle reads it.
  if (std::exchange(isConnectionLoss, true)) return;
  if (_lossTakers > 0) return GameLog::ConnectionInfo("[Socket]The loss is left to its taker");
  RebootForLoss();
}

void GameClientConnector::RebootForLoss() {
  const StreamPace& pace = _frameBuffer->pace;
  // Both ways reboot; the pace decides only the reason passed on and whether the lag is logged.
  if (!pace.IsFallingBehind()) return Game::Instance()->SoftReboot("connection_lost").Forget();
  Log::Warning(
      "The world's frames came {:.1f} s behind the server's before the connection was lost: it "
      "is too slow for the game",
      pace.Lag());
  Game::Instance()->SoftReboot("connection_slow").Forget();
}

}  // namespace Ovanta::Network::Client
