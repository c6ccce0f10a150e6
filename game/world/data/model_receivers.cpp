/*
 * Merges a frame's entries into the table in two passes. The first fills or adds a model for each
 * entry and notes its id; the second marks the models of the same kind whose id was not noted.
 * CreateModel sets what is written once, FillModel what each frame renews.
 */
#include "game/world/data/model_receivers.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/scope_exit.h"
#include "proto/sync_frame.pb.h"

namespace Ovanta::GamePlay::DataDriven {
namespace {

using ProtoSync::SyncFrame;

// A coordinate of 1e20 is refused although it is finite itself, because its square, 1e40, is
// beyond the largest float of about 3.4e38. Numbers after the second are ignored.
Vector3 OnPlane(const google::protobuf::RepeatedField<float>& numbers) {
  // The squares must be finite too, or the step between two such points could overflow, and leave
  // a view or the camera without a position for good.
  if (numbers.size() < 2 || !std::isfinite(numbers[0] * numbers[0] + numbers[1] * numbers[1])) {
    throw std::out_of_range("A position or direction needs two finite coordinates");
  }
  return {numbers[0], numbers[1], 0};
}

const auto& EntriesOf(const SyncFrame& frame, const ActorDataReceiver&) { return frame.agents(); }
const auto& EntriesOf(const SyncFrame& frame, const FoodDataReceiver&) { return frame.foods(); }

}  // namespace

template <>
std::shared_ptr<ActorDataModel> ActorDataReceiver::CreateModel(const SyncFrame::Agent& agent) {
  auto model = std::make_shared<ActorDataModel>(std::make_shared<ActorEventHandler>());
  model->id = agent.agent_id();
  model->clientId = agent.client_id();
  return model;
}

template <>
void ActorDataReceiver::FillModel(ActorDataModel& model, const SyncFrame::Agent& agent) {
  model.position = OnPlane(agent.pos());
  model.direction = OnPlane(agent.dir());
  model.health = agent.health();
  model.energy = agent.energy();
  model.life = agent.life();
  model.bodyIndex = agent.body_index();
}

template <>
std::shared_ptr<FoodDataModel> FoodDataReceiver::CreateModel(const SyncFrame::Food& food) {
  auto model = std::make_shared<FoodDataModel>(std::make_shared<FoodEventHandler>());
  model->id = food.agent_id();
  model->foodType = static_cast<Config::FoodType>(food.type());
  return model;
}

template <>
void FoodDataReceiver::FillModel(FoodDataModel& model, const SyncFrame::Food& food) {
  model.position = OnPlane(food.pos());
}

template <class TModel, class Entry>
void ModelReceiver<TModel, Entry>::Sync(const SyncFrame& frame) {
  // Runs on a throw too: ids left over from a faulty frame would spare models that the next frame
  // lacks.
  const ScopeExit forget([this] { _syncBuffer.clear(); });
  GameDataBuffer& main = this->Main();
  for (const Entry& entry : EntriesOf(frame, *this)) {
    if (TModel* known = (*this)[entry.agent_id()]) {
      FillModel(*known, entry);
    } else {
      std::shared_ptr<TModel> model = CreateModel(entry);
      // Filled before it is added, so that faulty coordinates throw before the table holds the
      // model.
      FillModel(*model, entry);
      main.Add(std::move(model));
    }
    _syncBuffer.insert(entry.agent_id());
  }
  // Only marks, as an erase would invalidate the loop's iterator. With creatures 1 and 2 and food
  // 9 in the table, a frame that lists creature 1 alone marks 2 here and leaves 9 to the food
  // receiver.
  for (const auto& [id, model] : main.avatars) {
    if (model->GetAvatarType() == TModel::kAvatarType && !_syncBuffer.contains(id)) {
      main.Remove(*model);
    }
  }
}

template class ModelReceiver<ActorDataModel, SyncFrame::Agent>;
template class ModelReceiver<FoodDataModel, SyncFrame::Food>;

}  // namespace Ovanta::GamePlay::DataDriven
