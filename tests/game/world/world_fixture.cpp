/*
 * Plays a whole join against a real server that runs inside the test's own frames. The constructor
 * starts the server, sets up the client's data, connects and joins; a test then calls OpenViews,
 * and StartStream if it wants frames. The server advances only at the end of each client frame, so
 * a wait for a reply has to keep stepping frames.
 */
#include "tests/game/world/world_fixture.h"

#include <thread>

#include "engine/core/streams.h"
#include "engine/system/settings.h"
#include "game/body/robot/robot_body_generator.h"
#include "game/core/config/audio_data_set.h"
#include "game/core/config/look_data_sets.h"
#include "game/core/config/server_config.h"
#include "game/core/names.h"
#include "game/flow/ask_server.h"
#include "game/flow/home/tutorial.h"
#include "game/flow/operations/get_player_data.h"
#include "game/net/streams/push_receivers.h"
#include "server/lobby/lobby.h"
#include "server/net/listener.h"

namespace Ovanta::GamePlay {

using namespace Network::Request;
namespace Assets = AssetManagement::Asset;

// Members are made in the order of declaration: the listener needs the context, and the lobby
// reads the folder that ShortWaits has filled.
struct WorldTest::LocalServer {
  static Server::Lobby::Options ShortWaits(const Testing::TempFolder& folder) {
    folder.Write("season.json", R"({"waitGamerJoinSecs": 1, "waitGameBeginSecs": 1})");
    return {.dataFolder = folder.Path(), .configFolder = folder.Path(), .seed = 7};
  }

  void Step() {
    listener.Step(lobby);
    lobby.Step();
    // Once poll runs out of work the context counts as stopped, and further polls would do nothing
    // until it is restarted.
    context.restart();
    context.poll();
    lobby.Commit();
    // The client's sockets have a thread of their own, which frames must not outrun.
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }

  Testing::TempFolder folder;
  boost::asio::io_context context;
  // Port 0 lets the system choose a free port, which the fixture then hands to the client through
  // the settings.
  Server::Listener listener{context, {boost::asio::ip::address_v4::loopback(), 0}};
  Server::Lobby lobby{ShortWaits(folder)};
};

WorldTest::WorldTest() : _server(std::make_unique<LocalServer>()) {
  // Registered before the first request, because without these steps no reply would ever come. In
  // the header _disposable follows _server, so it is destroyed first.
  _disposable.Add(Every(Phase::EndOfFrame, [this] { _server->Step(); }));
  Settings::SetInt(PrefsKey::Server_Port, _server->listener.Port());
  Settings::SetInt(UI::TutoKey::Pool, 1);
  GameContext& context = Game::Context();
  IOC::WithSingleton(context, Assets::Load<Config::AudioDataSet>());
  IOC::WithSingleton(context, Assets::Load<Config::ColorDataSet>());
  IOC::WithSingleton(context, Assets::Load<Config::PatternDataSet>());
  IOC::WithSingleton(context, Assets::Load<Config::ServerConfig>());
  IOC::WithSingleton(context, std::make_shared<Body::RobotBodyGenerator>());

  Game::Connector()->Initialize();
  // The callback holds a share in the flag, so the flag outlives this constructor should the
  // answer come late.
  const auto isConnected = std::make_shared<bool>(false);
  Game::Connector()->Connect([isConnected](auto) { *isConnected = true; });
  EXPECT_TRUE(StepUntil([&] { return *isConnected; }));
  Join();
}

// Runs before the members are destroyed, so the client lets go of the connection while the server
// still exists.
WorldTest::~WorldTest() { Game::Connector()->Dispose(); }

// The order matters: the cost of the body is worked out from the imported configs, and the later
// requests need the id that the login returns.
void WorldTest::Join() {
  Game::Config()->ImportConfigs(Await(AskServer<RequestClientConfigGet>({}))->Response().configs);
  cache->RegisterAccountInfo(Await(AskServer<RequestLogin>({}, "device"))->Response().accountInfo);
  Await(AskServer<RequestNameChange>({}, LocalId(), "SwiftMinnow"));

  Body::Metadata::RobotBodyStructure design{
      .attaches = {{1, "zui1", 0}, {2, "eye", 40}, {3, "chujiao", 110, true}}, .seed = 4};
  const Body::Metadata::SharedBody body = Game::Make<Body::RobotBodyGenerator>()->Generate(design);
  const int cost = Property::PropertyData<>::DnaUsed(GameMode::Survival, body).Value();
  const auto join =
      Await(AskServer<RequestJoinSeason>({}, LocalId(), GameMode::Survival, body, cost, 1));
  cache->RegisterJoinInfo(join->Response().joinInfo);
  // Outlasts the two server waits of 1 second each, for joining and for the beginning, so the
  // season info fetched next is that of a season that has begun.
  StepSeconds(2.2F);
  cache->UpdateSeasonInfo(
      Await(AskServer<RequestSeasonInfo>({}, SeasonId()))->Response().seasonInfo);
  Await(OperationHelper::GetPlayerData(LocalId(), SeasonId()).Fetch());
}

void WorldTest::OpenViews() {
  ground = Assets::Instantiate<PlayGroundController>();
  ground->Init(GameMode::Survival);
  panel = Await(UI::OverlayGroup()->Open<UI::GamingPanel, Ref<PlayGroundController>>(ground));
  // Switched on only after the panel is open, so no active frame of the playground runs without
  // its HUD.
  ground->active = true;
  Step(2);
}

void WorldTest::StartStream() {
  // Records come before frames, since a creature is not linked while its owner's record is
  // missing.
  for (const int member : cache->seasonInfo->memberIds) {
    Await(OperationHelper::GetPlayerData(member, SeasonId()).GetOrFetch());
  }
  // The client is set to buffer and fill frames before the server is told to send them.
  Game::Connector()->SetIsEnableFrameBuffered(true);
  Game::Connector()->isEnableFrameDataFill = true;
  Await(AskServer<RequestSyncSwitch>({}, ServerCommand::SyncFrame, true));
  _disposable.Add(Network::Client::FetchLocalPlayerStatus::Start());
  EXPECT_TRUE(StepUntil([&] { return buffer->isDataFilled; }));
}

int WorldTest::RivalId() const {
  const std::vector<int>& members = cache->seasonInfo->memberIds;
  // Takes the first member who is not the local player: of {7, 3} with 7 local it is 3, of {3, 7}
  // it is 3 again. A season with the local player alone throws.
  return members.at(members.at(0) == LocalId() ? 1 : 0);
}

}  // namespace Ovanta::GamePlay
