/// The hub: the root of the game scene, which builds the services and starts the flow.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "game/core/game_context.h"
#include "game/core/game_procedure.h"

namespace BrumelToolkit::UI {
class CanvasRoot;
}

namespace Ovanta {

class AudioManager;
namespace Config {
class ClientConfigManager;
}
namespace Events {
class GlobalEvents;
}
namespace GamePlay::DataDriven {
class GameDataBuffer;
}
namespace Network::Client {
class ClientCache;
class GameClientConnector;
}  // namespace Network::Client
namespace Util {
class ParticleManager;
}

/// A service from the hub. It is false when the hub could not give one, and using it then throws.
template <class T>
class Made {
 public:
  explicit Made(std::shared_ptr<T> service) : _service(std::move(service)) {}

  explicit operator bool() const { return _service != nullptr; }
  T* operator->() const {
    if (!_service) throw DeadReferenceError("A service is not available");
    return _service.get();
  }
  T& operator*() const { return *operator->(); }
  const std::shared_ptr<T>& Shared() const { return _service; }

 private:
  std::shared_ptr<T> _service;
};

class Game final : public Component {
 public:
  static void Describe(TypeBuilder<Game>& type);

  static Ref<Game> Instance();
  static bool IsInitialized();
  static bool IsPause();
  /// From the quit notification on. Whatever cleans up as it is destroyed skips the services then.
  static bool IsQuit();

  /// Throws without a hub, or before it has started.
  static GameContext& Context();

  /// Logs an error and gives nothing while the context cannot be used; throws for a type that was
  /// never registered.
  template <class T>
  static Made<T> Make() {
    const GameContext* context = UsableContext();
    return Made<T>(context != nullptr ? IOC::Make<T>(*context) : nullptr);
  }

  static Made<Network::Client::GameClientConnector> Connector();
  static Made<GamePlay::DataDriven::GameDataBuffer> DataBuffer();
  static Made<Network::Client::ClientCache> Cache();
  static Made<Config::ClientConfigManager> Config();
  static Made<BrumelToolkit::UI::CanvasRoot> UI();
  static Made<AudioManager> Audio();
  static Made<Util::ParticleManager> Particle();
  static Made<Events::GlobalEvents> Events();

  /// Throws before the hub has started.
  GameProcedureMachine& GameProcedureController() const;

  /// Returns the whole game to its start page. With the reason "connection_lost", or
  /// "connection_slow" for a loss that a stream falling behind came before, it tells the player
  /// so. It never fails: if a step does, the application quits. One asked for while another
  /// is under way does nothing.
  Task<> SoftReboot(std::string msg = "");
  void SoftRebootMenu() { SoftReboot().Forget(); }
  bool IsRebooting() const { return _isRebooting; }

 private:
  static const GameContext* UsableContext();

  void OnWake() override;
  void OnStart() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void Initialize();
  void BuildContext();
  void BuildProcedures();

  /// Off in a developer's scene that only needs the services.
  bool startsFlow = true;

  std::shared_ptr<GameContext> _context;
  std::shared_ptr<GameProcedureMachine> _procedures;
  bool _isRebooting = false;
};

}  // namespace Ovanta
