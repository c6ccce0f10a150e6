/*
 * Puts into the hub what a login and a join would leave there, then plays the connection's part.
 * Bytes given to `Receive` pass through the session to `OnMessage`, which hands pushes to the
 * proxy; the proxy feeds the frame buffer, and `Receive` drains that into the data buffer. Game
 * time moves only in `Step`, which the constructor and the two methods that open views also call.
 */
#include "tests/stage/offline_season.h"

#include "engine/core/random.h"
#include "engine/system/settings.h"
#include "game/body/robot/robot_body_generator.h"
#include "game/core/config/audio_data_set.h"
#include "game/core/config/client_config.h"
#include "game/core/config/look_data_sets.h"
#include "game/flow/editor/edit_biology.h"
#include "game/flow/home/tutorial.h"
#include "game/flow/hud/gaming_panel.h"
#include "game/flow/operations/get_biology_info.h"
#include "game/net/conversions/server_command_converter.h"
#include "game/net/streams/push_receivers.h"
#include "server/rules.h"
#include "tests/game/support/game_test.h"
#include "tests/stage/crowd.h"

namespace Ovanta::Stage {
namespace {

using namespace Network::Client;
namespace Assets = AssetManagement::Asset;

constexpr int kLocalPlayer = 1;
constexpr int kSeason = 1;

/// What the login leaves in the hub.
void LogIn() {
  IOC::WithSingleton(Game::Context(), Assets::Load<Config::AudioDataSet>());
  IOC::WithSingleton(Game::Context(), std::make_shared<Body::RobotBodyGenerator>());
  const Server::Rules rules(Server::Mode::Survival);
  // The client gets its configuration from the server's own survival rules, so both sides play by
  // the same numbers.
  Game::Config()->ImportConfigs(
      {{GameMode::Survival, std::make_shared<Config::GameConfig>(rules.game), rules.season}});
  Game::Cache()->RegisterAccountInfo({.clientId = kLocalPlayer});
  ServerCommandConverter::Initialize();
}

// Records one member for each client id that the crowd's agents carry. The body goes into slot 0,
// where `BodyOf` looks for it.
void Join() {
  Game::Cache()->RegisterJoinInfo({.clientId = kLocalPlayer, .seasonId = kSeason});
  for (int id = 1; id <= Crowd::kSpecies; ++id) {
    const auto member = OperationHelper::GetPlayerData(id, kSeason).Record();
    member->clientId = id;
    // `body` shares ownership with the slot, so the lines below fill in the record itself.
    const auto body = member->biologyInfos[0] = std::make_shared<GamePlay::BiologyInfo>();
    body->isRobotBody = true;
    body->robotBodyStructure =
        std::make_shared<Body::Metadata::RobotBodyStructure>(Crowd::BodyOf(id));
  }
}

}  // namespace

// Members are destroyed in reverse order, the session first, so its handler, which holds `this`,
// never outlives the proxy or the buffer.
OfflineSeason::OfflineSeason()
    : _window({.size = Vector2Int(540, 960), .offscreen = true}),
      _frames(std::make_shared<FrameBuffer>(std::make_shared<Config::ServerConfig>())),
      _proxy(std::make_shared<ServerProxy>()) {
  _window.SetDrawing(false);
  // Seeded before the hub starts, so that whatever the setup draws is the same in each run.
  Random::Seed(1);
  Testing::StartHub(_runtime);
  LogIn();
  Join();

  _frames->isEnableFrameBuffered = true;
  // Without this receiver the pushes would never reach the buffer that `Receive` empties.
  _proxy->RegisterSyncReceiver(_frames);
  IOC::WithSingleton(Game::Context(), _proxy);
  FetchLocalPlayerStatus::Start();
  // Also makes the first session: until then `_session` is empty and `Receive` has nothing to
  // call.
  Reconnect();
  // The start page needs a moment to fade.
  Step(30);
}

void OfflineSeason::OpenViews() {
  using GamePlay::PlayGroundController;
  Settings::SetInt(UI::TutoKey::Pool, 1);
  const auto playground = Assets::Instantiate<PlayGroundController>();
  playground->Init(GameMode::Survival);
  const auto opening =
      UI::OverlayGroup()->Open<UI::GamingPanel, Ref<PlayGroundController>>(playground);
  while (!opening.IsDone()) Step();
  // An empty result leaves the playground inactive.
  playground->active = static_cast<bool>(opening.Result());
}

// One call may complete no frame, one or several, hence the loop until the buffer is empty. A part
// of a message waits in the session for the next call.
void OfflineSeason::Receive(std::string_view bytes) {
  _session->OnDataRecved(bytes);
  _session->Update(0);
  while (const auto frame = _frames->Dequeue()) Game::DataBuffer()->Sync(*frame);
}

void OfflineSeason::Reconnect() {
  _frames->Clear();
  // A new session drops the half-read bytes together with the old handler, so the handler has to
  // be added each time.
  _session.emplace().OnMessageReceived.Add([this](const auto& data) { OnMessage(data); });
}

void OfflineSeason::Step(int frames) {
  // One step lasts as long as one frame of the server.
  for (int i = 0; i < frames; ++i) _runtime.Step(Server::kFrameTime);
}

void OfflineSeason::OpenEditor() {
  IOC::WithSingleton(Game::Context(), Assets::Load<Config::ColorDataSet>());
  IOC::WithSingleton(Game::Context(), Assets::Load<Config::PatternDataSet>());
  Settings::SetInt("EditorPanelHelp", 1);
  // The species is never confirmed here.
  const auto onDone = [](EditMode::EditChange) {};
  OperationHelper::EditBiology::First(GameMode::Survival, 300, onDone).Invoke();
  // Until the panel has slid in.
  Step(30);
}

// Reads what `Join` stored, so a season must have been constructed first.
Body::Metadata::SharedBody OfflineSeason::BodyOf(int clientId) {
  return OperationHelper::GetBiologyInfo(clientId, 0, kSeason).Get()->bodyMetadata;
}

void OfflineSeason::OnMessage(const Net::Message::MessageData& data) {
  const ServerCommandType type = ServerCommandConverter::GetServerCommandType(data.type);
  // The result is dropped, but converting it still lets a faulty answer throw. Other types are
  // ignored.
  if (type == ServerCommandType::Response) ServerCommandConverter::Deserialize(data);
  if (type == ServerCommandType::Sync) _proxy->OnSync(data, {});
}

}  // namespace Ovanta::Stage
