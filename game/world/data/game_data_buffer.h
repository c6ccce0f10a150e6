/// The client's picture of the season's world: a model for each creature and piece of food.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <ranges>
#include <set>
#include <unordered_map>

#include "engine/text/date_time.h"
#include "game/net/protocol/messages_fwd.h"
#include "game/world/data/avatar_data_models.h"

namespace Ovanta::GamePlay::DataDriven {

template <class TModel = void>
class FrameDataReceiver;

class GameDataBuffer final {
 public:
  using Model = std::shared_ptr<AvatarDataModel<>>;

  GameDataBuffer();
  GameDataBuffer(const GameDataBuffer&) = delete;
  GameDataBuffer& operator=(const GameDataBuffer&) = delete;
  ~GameDataBuffer();

  /// Drops the models that were destroyed since the last frame, and applies this one. A faulty
  /// frame throws, and is applied up to its fault.
  void Sync(const ProtoSync::SyncFrame& syncFrame);
  void Clear();

  /// Throws `std::invalid_argument` for an id that is taken.
  void Add(Model model);
  /// Both only mark the model as destroyed.
  void Remove(int id);
  void Remove(AvatarDataModel<>& model) { model.isDestroyed = true; }
  /// Raises "DestroyAvatarImmediately" with the `Model`.
  void RemoveImmediately(Model model);
  void RemoveImmediately(int id);

  /// Null when there is none, or it is no `T`.
  template <class T = AvatarDataModel<>>
  std::shared_ptr<T> GetDataModel(int id) const {
    const auto found = avatars.find(id);
    return found == avatars.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
  }

  /// A lazy view of the table's `shared_ptr<T>`, which must not change while it is walked.
  template <class T>
  auto Models() const {
    return avatars | std::views::values | std::views::filter([](const Model& model) {
             return model->GetAvatarType() == T::kAvatarType;
           }) |
           std::views::transform(
               [](const Model& model) { return std::static_pointer_cast<T>(model); });
  }
  auto Actors() const { return Models<ActorDataModel>(); }
  auto Foods() const { return Models<FoodDataModel>(); }
  /// The ids of one player's creatures.
  std::set<int> ActorIdsOf(int clientId) const;

  std::unordered_map<int, Model> avatars;
  int frame = 0;
  /// From the member status, not from the frames; unknown until the first has come.
  std::optional<TimeSpan> seasonTimeLeft;
  bool isDataFilled = false;  ///< A frame has been applied since the last `Clear`.

 private:
  std::array<std::unique_ptr<FrameDataReceiver<>>, 3> _receivers;
};

}  // namespace Ovanta::GamePlay::DataDriven
