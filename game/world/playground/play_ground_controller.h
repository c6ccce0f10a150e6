/// The season's world in the scene: a driver for every live model, and a camera on one creature.
#pragma once

#include <memory>
#include <set>
#include <unordered_map>

#include "game/world/data/game_data_buffer.h"
#include "game/world/playground/camera_aim_target.h"
#include "game/world/records/game_mode.h"

namespace Engine {
class BoxCollider;
}

namespace Ovanta::WaterEnvironment {
class SeaMap;
}

namespace Ovanta::GamePlay {

namespace DataDriven {
template <class TModel>
class AvatarDataDriver;
}

class PlayGroundController final : public Component, public IDisposable {
 public:
  using Driver = DataDriven::AvatarDataDriver<void>;
  using DriverTable = std::unordered_map<int, std::shared_ptr<Driver>>;

  static void Describe(TypeBuilder<PlayGroundController>& type);

  /// Throws when no season has been joined.
  void Init(GameMode mode);
  /// Recovers every driver, and destroys its object.
  void Dispose() override;

  const DriverTable& Drivers() const { return _drivers; }
  /// Null when there is none.
  std::shared_ptr<Driver> FindDriver(int id) const;
  std::shared_ptr<Driver> operator[](int id) const { return FindDriver(id); }
  /// Throws, and keeps nothing, when the model cannot be linked.
  void CreateDriver(const DataDriven::GameDataBuffer::Model& model);
  static void Recover(Driver& driver);

  /// Picks the player's creature with the next id. The camera follows at the next update.
  void FocusNext();
  /// Logs an error and gives false when that avatar has no driver.
  bool FocusDriverEntity(int id);
  /// Leaves the camera where it is.
  void SetSpectateMode() { cameraAimTarget->focusTarget = false; }

  /// Hands an event that the client made to a model, at once.
  static void SendLocalEvent(int id, const DataDriven::AvatarEvent::AvatarEventData& event);

  Ref<WaterEnvironment::SeaMap> seaMap;
  Ref<VirtualCamera> cam;
  /// Its size bounds the free moves of the camera.
  Ref<BoxCollider> cameraArea;
  Ref<CameraAimTarget> cameraAimTarget;

  /// 0 for none.
  int focusingAvatar = 0;
  int seasonId = 0;
  GameMode gameMode{};
  /// No driver is made or recycled until this is set.
  bool active = false;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void OnDestroyAvatar(DataDriven::GameDataBuffer::Model model);
  void RecycleFinishedDrivers();
  void CreateMissingDrivers();
  void ReleaseDrivers();

  DriverTable _drivers;
  bool _cameraFocusDirty = false;
  std::set<int> _pendingRemoveBuffer;
  /// The models whose link has failed and been reported. They are tried again in silence.
  std::set<int> _unlinkable;
  CompositeDisposable _disposable;
  std::shared_ptr<DataDriven::GameDataBuffer> _buffer;
};

}  // namespace Ovanta::GamePlay
