/*
 * Builds the services that the rest of the game reaches through static functions, and starts the
 * flow. `OnWake` publishes the instance, and `OnStart` then fills the context, makes the
 * procedures on top of it and may enter the login. The instance and the flags for initialized,
 * pause and quit live in one shared `HubState`, so they can be asked for without a `Game` at hand.
 * Services from the context must wait until `IsInitialized` is true.
 */
#include "game/core/game.h"

#include "engine/core/application.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/body/editor/biology_editor_helper.h"
#include "game/core/analytics/analytics_tracker.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/config/client_config.h"
#include "game/core/effects/particle_manager.h"
#include "game/core/global_events.h"
#include "game/flow/home/home_procedure.h"
#include "game/flow/login/login_procedure.h"
#include "game/flow/play/game_play_procedure.h"
#include "game/flow/prepare/prepare_procedure.h"
#include "game/flow/procedure/procedure_router.h"
#include "game/net/cache/client_cache.h"
#include "game/net/game_client_connector.h"
#include "game/world/data/game_data_buffer.h"
#include "game/world/input/input_device_initializer.h"
#include "toolkit/ui/views/canvas_root.h"

namespace Ovanta {
namespace {

using BrumelToolkit::UI::CanvasRoot;
using Events::GlobalEvents;
using GamePlay::DataDriven::GameDataBuffer;
using IOC::WithSingleton;
using Network::Client::ClientCache;
using Network::Client::GameClientConnector;

// In frames per second, so a frame lasts about 33 ms.
constexpr int kFrameRate = 30;

// Held as a service outside the component, so the flags can be read even while `instance` is null.
struct HubState {
  Ref<Game> instance;
  bool isInitialized = false;
  bool isPause = false;
  bool isQuit = false;
};

// For services that the game creates itself; those that live in the scene are looked up and
// registered directly.
template <class T>
void AddNew(GameContext& context) {
  WithSingleton(context, std::make_shared<T>());
}

}  // namespace

void Game::Describe(TypeBuilder<Game>& type) {
  type.Base<Component>()
      .Field("startsFlow", &Game::startsFlow)
      .Handler("SoftRebootMenu", &Game::SoftRebootMenu);
}

// Null until a `Game` has woken.
Ref<Game> Game::Instance() { return Service<HubState>().instance; }
bool Game::IsInitialized() { return Service<HubState>().isInitialized; }
bool Game::IsPause() { return Service<HubState>().isPause; }
bool Game::IsQuit() { return Service<HubState>().isQuit; }

// Needs both a woken instance and a built context. Code that may run earlier should ask
// `IsInitialized` first.
GameContext& Game::Context() { return *Made(Instance()->_context); }
GameProcedureMachine& Game::GameProcedureController() const { return *Made(_procedures); }

// Each of these shorthands asks for a type that `BuildContext` registers, so a type removed there
// must lose its shorthand here too.
Made<GameClientConnector> Game::Connector() { return Make<GameClientConnector>(); }
Made<GameDataBuffer> Game::DataBuffer() { return Make<GameDataBuffer>(); }
Made<ClientCache> Game::Cache() { return Make<ClientCache>(); }
Made<Config::ClientConfigManager> Game::Config() { return Make<Config::ClientConfigManager>(); }
Made<CanvasRoot> Game::UI() { return Make<CanvasRoot>(); }
Made<AudioManager> Game::Audio() { return Make<AudioManager>(); }
Made<Util::ParticleManager> Game::Particle() { return Make<Util::ParticleManager>(); }
Made<GlobalEvents> Game::Events() { return Make<GlobalEvents>(); }

// The way to get the context when it may be missing: it logs the reason and returns null. The
// order counts, as the instance must be known to exist before its context is read.
const GameContext* Game::UsableContext() {
  if (IsQuit()) {
    Log::Error("Application is quiting, should not make new element.");
  } else if (!Instance()) {
    Log::Error("Game manager is not instantiate");
  } else if (!Instance()->_context) {
    Log::Error(
        "Game context is not initialized, Check Game.IsInitialized to ensure context is ready.");
  } else {
    return Instance()->_context.get();
  }
  return nullptr;
}

// Published on waking and not on starting, so the instance can be found before the context is
// built.
void Game::OnWake() { Service<HubState>().instance = this; }

void Game::OnStart() {
  Initialize();
  // Comes after `Initialize`, which makes the machine. Without the flag the services are ready but
  // no procedure is entered.
  if (startsFlow) GameProcedureController().Start(GameProcedure::Login);
}

void Game::OnApplicationPause(bool paused) {
  Service<HubState>().isPause = paused;
  // A pause can arrive before `OnStart`, when there is no context to take the events from. The
  // flag above is kept in any case, so the state can still be asked for.
  if (IsInitialized()) EventSystem::Invoke(*Events(), GlobalEvents::Keys::ApplicationPause, paused);
}

// From here on `UsableContext` returns null, even if the context still exists.
void Game::OnApplicationQuit() { Service<HubState>().isQuit = true; }

void Game::Initialize() {
  // A repeated call must not replace services that others already hold.
  if (IsInitialized()) return;
  Application::Instance().targetFrameRate = kFrameRate;
  Application::Instance().screenSleep = ScreenSleep::SystemSetting;
  BuildContext();
  // The machine is given the context, so the context has to exist by now.
  BuildProcedures();
  AnalyticsTracker::Init();
  // Set last: if a step above throws, the game does not count as initialized.
  Service<HubState>().isInitialized = true;
}

void Game::BuildContext() {
  // Assigned before it is filled, so `UsableContext` already returns it while the services below
  // are being added, although `IsInitialized` is still false.
  _context = std::make_shared<GameContext>();
  GameContext& context = *_context;
  const Scene& scene = Scene::Instance();
  AddNew<GameClientConnector>(context);
  AddNew<GameDataBuffer>(context);
  AddNew<ClientCache>(context);
  // The canvas, the main camera and the audio manager belong to the scene, so they are registered
  // as found and not created.
  WithSingleton(context, scene.FindComponent<CanvasRoot>());
  WithSingleton(context, Camera::Main());
  AddNew<GamePlay::PlayerDiyBodyCache>(context);
  AddNew<Procedure::ProcedureRouter<GameProcedure>>(context);
  AddNew<Config::ClientConfigManager>(context);
  InputAdapt::InputDeviceInitializer::Initialize(context);
  AddNew<GlobalEvents>(context);
  WithSingleton(context, scene.FindComponent<AudioManager>());
  AddNew<Util::ParticleManager>(context);
  AddNew<EditMode::BiologyEditorHelper>(context);
}

void Game::BuildProcedures() {
  // The machine shares ownership of the context with this component.
  _procedures = std::make_shared<GameProcedureMachine>(_context);
  // `OnStart` enters the flow at `GameProcedure::Login`, so a node for it must be among these
  // before the machine is started.
  _procedures->AddProcedureNode(std::make_shared<Procedure::LoginProcedure>());
  _procedures->AddProcedureNode(std::make_shared<Procedure::HomeProcedure>());
  _procedures->AddProcedureNode(std::make_shared<Procedure::PrepareProcedure>());
  _procedures->AddProcedureNode(std::make_shared<Procedure::GamePlayProcedure>());
}

}  // namespace Ovanta
