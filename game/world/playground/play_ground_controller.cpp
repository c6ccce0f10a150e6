/*
 * Pairs the live models of the shared data buffer with drivers and points the camera at one of
 * them. While active, each update first recovers the drivers that are finished or were queued by
 * the destroy event, then creates those that are absent, and settles the focus last, so that a
 * creature whose driver was made in this update can be followed at once. Init must run before
 * active is set, since the update reads the buffer that Init stores.
 */
#include "game/world/playground/play_ground_controller.h"

#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/reflect/type_builder.h"
#include "game/core/game.h"
#include "game/core/global_events.h"
#include "game/core/logging/game_log.h"
#include "game/net/cache/client_cache.h"
#include "game/world/drivers/actor_data_driver.h"
#include "game/world/drivers/avatar_data_driver_factory.h"
#include "game/world/water/sea_map.h"
#include "toolkit/assets/asset.h"

namespace Ovanta::GamePlay {
namespace {

using namespace DataDriven;
using Keys = Events::GlobalEvents::Keys;

constexpr float kViewDistance = 15;

}  // namespace

void PlayGroundController::Describe(TypeBuilder<PlayGroundController>& type) {
  using Self = PlayGroundController;
  type.Base<Component>()
      .Attribute(AssetManagement::AssetPathAttribute("Others/Prefabs/PlayGroundController"))
      .Field("seaMap", &Self::seaMap)
      .Field("cam", &Self::cam)
      .Field("cameraArea", &Self::cameraArea)
      .Field("cameraAimTarget", &Self::cameraAimTarget);
}

void PlayGroundController::Init(GameMode mode) {
  seasonId = Game::Cache()->joinInfo.value().seasonId;
  _buffer = Game::DataBuffer().Shared();
  gameMode = mode;
}

void PlayGroundController::Dispose() {
  if (IsDestroyed()) return;
  // This empties the driver table, so the same call from OnDestroy finds nothing left to recover.
  ReleaseDrivers();
  Destroy(GetSceneObject());
}

std::shared_ptr<PlayGroundController::Driver> PlayGroundController::FindDriver(int id) const {
  const auto found = _drivers.find(id);
  return found != _drivers.end() ? found->second : nullptr;
}

void PlayGroundController::CreateDriver(const GameDataBuffer::Model& model) {
  const std::shared_ptr<Driver> driver = AvatarDataDriverFactory::Create(*model);
  driver->playGroundController = this;
  driver->Link(model);
  // Stored only after Link has returned, so a throw there leaves the table as it was.
  _drivers.emplace(driver->Id(), driver);
  EventSystem::Invoke(*Game::Events(), Keys::AvatarDataDriverCountChanged);
}

void PlayGroundController::Recover(Driver& driver) {
  driver.Unlink();
  driver.OnRecover();
}

// The set is ordered, so the choice goes round by id: with 3, 5 and 9, a focus of 5 moves to 9,
// and 9 moves back to 3. A focus that is not among them, such as 0, gives the smallest. With no
// creatures the focus stays as it is.
void PlayGroundController::FocusNext() {
  const std::set<int> own = _buffer->ActorIdsOf(Game::Cache()->accountInfo.clientId);
  if (own.empty()) return;
  auto next = own.find(focusingAvatar);
  if (next != own.end()) ++next;
  _cameraFocusDirty = true;
  focusingAvatar = next != own.end() ? *next : *own.begin();
}

bool PlayGroundController::FocusDriverEntity(int id) {
  const std::shared_ptr<Driver> driver = FindDriver(id);
  if (!driver) {
    Log::Error("Focus actor({0}) not found", id);
    return false;
  }
  Log::Info("正在关注Actor:{}", id);
  focusingAvatar = id;
  // The getter keeps the id and looks the driver up at each call, so it does not hold a recovered
  // driver alive. Once the driver is gone it returns the aim point's own position, and the camera
  // stays put.
  cameraAimTarget->positionGetter = [self = Ref(this), id] {
    const auto followed = self->FindDriver(id);
    return followed ? followed->WorldPosition() : self->cameraAimTarget->GetTransform().Position();
  };
  driver->OnFocus();
  if (std::dynamic_pointer_cast<ActorDataDriver>(driver)) {
    cameraAimTarget->scaleGetter = [self = Ref(this), id] {
      const auto followed = std::dynamic_pointer_cast<ActorDataDriver>(self->FindDriver(id));
      return followed ? followed->Scaler() : 1;
    };
  }
  EventSystem::Invoke(*Game::Events(), Keys::FocusActorChange, focusingAvatar);
  return true;
}

void PlayGroundController::SendLocalEvent(int id, const AvatarEvent::AvatarEventData& event) {
  if (const auto model = Game::DataBuffer()->GetDataModel(id)) {
    model->eventHandler->OnEventReceived(event);
  } else {
    Log::Error("Target({0}) not found, event aborted. event: {1}", id, event.ToString());
  }
}

void PlayGroundController::OnStart() {
  cam->follow = cameraAimTarget->GetTransform();
  cameraAimTarget->SetViewAreaCullingDistance(kViewDistance);
  _disposable.Add(EventSystem::Subscribe<GameDataBuffer::Model>(
      *Game::Events(), Keys::DestroyAvatarImmediately,
      {this, &PlayGroundController::OnDestroyAvatar}));
}

void PlayGroundController::OnUpdate() {
  if (!active) return;
  RecycleFinishedDrivers();
  CreateMissingDrivers();
  if (focusingAvatar == 0) FocusNext();
  // The flag stays set until the chosen creature has a driver, so a focus picked too early is
  // carried out at a later update.
  if (_cameraFocusDirty && _drivers.contains(focusingAvatar)) {
    FocusDriverEntity(focusingAvatar);
    _cameraFocusDirty = false;
  }
}

void PlayGroundController::OnDestroy() {
  if (!Game::IsQuit()) ReleaseDrivers();
}

void PlayGroundController::OnDestroyAvatar(GameDataBuffer::Model model) {
  // Only queued here, for the next active update to recover. As the buffer is a set, a driver that
  // also has waitRecover set is still recovered once.
  if (_drivers.contains(model->id)) _pendingRemoveBuffer.insert(model->id);
}

void PlayGroundController::RecycleFinishedDrivers() {
  for (const auto& [id, driver] : _drivers) {
    if (driver->waitRecover) _pendingRemoveBuffer.insert(id);
  }
  // The ids are gathered first because erasing inside the loop over the table would invalidate its
  // iterator. The exchange empties the buffer beforehand, so an id queued by a handler during this
  // loop waits for the next update.
  for (const int id : std::exchange(_pendingRemoveBuffer, {})) {
    EventSystem::Invoke(*Game::Events(), Keys::AvatarDataDriverCountChanged);
    GameLog::DataDriverInfo(fmt::format("回收数据实体:{0}", id));
    Log::Guarded([&] { Recover(*_drivers.at(id)); });
    _drivers.erase(id);
  }
}

void PlayGroundController::CreateMissingDrivers() {
  std::set<int> unlinkable;
  for (const auto& [id, model] : _buffer->avatars) {
    if (model->isDestroyed || _drivers.contains(id)) continue;
    const bool isRetry = _unlinkable.contains(id);
    if (!isRetry) GameLog::DataDriverInfo(fmt::format("创建数据实体:{0}", model->ToString()));
    // A model that fails to link must not keep the others from getting their drivers.
    try {
      CreateDriver(model);
    } catch (const std::exception&) {
      if (!isRetry) Log::Exception(std::current_exception());
      unlinkable.insert(id);
    }
  }
  // Replaced as a whole, so an id that has since linked, been destroyed or left the buffer is
  // forgotten, and a later failure of it is logged again.
  _unlinkable = std::move(unlinkable);
}

void PlayGroundController::ReleaseDrivers() {
  // It stays in the scene to the end of the frame, and must not start over.
  active = false;
  _disposable.Dispose();
  // The table is emptied before the first Recover, so code that runs during the recovery finds no
  // driver through FindDriver.
  for (const auto& [id, driver] : std::exchange(_drivers, {})) {
    Log::Guarded([&] { Recover(*driver); });
  }
  focusingAvatar = 0;
}

}  // namespace Ovanta::GamePlay
