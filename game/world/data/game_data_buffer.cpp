/*
 * Applies a frame by passing it through the receivers in turn: creatures, food, then events. A
 * model leaves the table in one of two ways: it is marked and stays until the next Sync, or it is
 * erased at once after an event announces it. Drivers share ownership of the models, so a model
 * can outlive its entry here.
 */
#include "game/world/data/game_data_buffer.h"

#include <stdexcept>

#include "game/core/game.h"
#include "game/core/global_events.h"
#include "game/core/logging/game_log.h"
#include "game/world/data/frame_event_processor.h"
#include "game/world/data/model_receivers.h"
#include "proto/sync_frame.pb.h"

namespace Ovanta::GamePlay::DataDriven {

using Keys = Events::GlobalEvents::Keys;

GameDataBuffer::GameDataBuffer()
    : _receivers{std::make_unique<ActorDataReceiver>(*this),
                 std::make_unique<FoodDataReceiver>(*this),
                 std::make_unique<FrameEventProcessor>(*this)} {}

GameDataBuffer::~GameDataBuffer() = default;

void GameDataBuffer::Sync(const ProtoSync::SyncFrame& syncFrame) {
  isDataFilled = true;
  frame = syncFrame.frame();
  // Must come before the receivers, so that an id which returns after its model was destroyed gets
  // a fresh model and not the marked one.
  std::erase_if(avatars, [](const auto& entry) { return entry.second->isDestroyed; });
  for (const auto& receiver : _receivers) receiver->Sync(syncFrame);
}

void GameDataBuffer::Clear() {
  isDataFilled = false;
  seasonTimeLeft.reset();
  avatars.clear();
  EventSystem::Invoke(*Game::Events(), Keys::GameDataBufferClear);
}

void GameDataBuffer::Add(Model model) {
  GameLog::ModelInfo("<color=green>新增数据模型</color>:" + model->ToString());
  const int id = model->id;
  if (!avatars.try_emplace(id, std::move(model)).second) {
    throw std::invalid_argument(fmt::format("The avatar id {} is taken", id));
  }
}

void GameDataBuffer::Remove(int id) {
  if (const Model model = GetDataModel(id)) Remove(*model);
}

void GameDataBuffer::RemoveImmediately(Model model) {
  GameLog::ModelInfo("<color=red>立即移除数据模型</color>:" + model->ToString());
  // Raised before the erase, so that listeners can still find the model by its id.
  EventSystem::Invoke(*Game::Events(), Keys::DestroyAvatarImmediately, model);
  avatars.erase(model->id);
}

void GameDataBuffer::RemoveImmediately(int id) {
  if (Model model = GetDataModel(id)) RemoveImmediately(std::move(model));
}

std::set<int> GameDataBuffer::ActorIdsOf(int clientId) const {
  std::set<int> ids;
  // Creatures that are marked as destroyed still count until the next Sync.
  for (const auto& actor : Actors()) {
    if (actor->clientId == clientId) ids.insert(actor->id);
  }
  return ids;
}

}  // namespace Ovanta::GamePlay::DataDriven
