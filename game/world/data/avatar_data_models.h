/// What the server last said of one creature or piece of food.
#pragma once

#include <memory>
#include <string>

#include "game/core/numbers/game_config.h"
#include "game/world/data/avatar_event_handlers.h"

namespace Ovanta::GamePlay::DataDriven {

enum class AvatarType { Actor = 0, Food = 1 };
BOOST_DESCRIBE_ENUM(AvatarType, Actor, Food)

template <class THandler = void>
class AvatarDataModel;

template <>
class AvatarDataModel<void> : public Trackable {
 public:
  virtual AvatarType GetAvatarType() const = 0;
  virtual std::string ToString() const;
  explicit operator bool() const { return !isDestroyed; }

  /// It has left the world. It stays in the table for one more frame, so that its view can notice.
  bool isDestroyed = false;
  int id = 0;
  Vector3 position{0};
  Vector3 direction{0};
  std::shared_ptr<IAvatarEventHandler> eventHandler;
};

/// Whether there is a model, and it is still in the world.
template <std::derived_from<AvatarDataModel<>> T>
bool IsAlive(const std::shared_ptr<T>& model) {
  return model && *model;
}

template <class THandler>
class AvatarDataModel : public AvatarDataModel<> {
 public:
  std::shared_ptr<THandler> EventHandler() const {
    return std::dynamic_pointer_cast<THandler>(eventHandler);
  }
};

class ActorDataModel final : public AvatarDataModel<ActorEventHandler> {
 public:
  static constexpr AvatarType kAvatarType = AvatarType::Actor;

  /// The handler's dead event destroys the model.
  explicit ActorDataModel(std::shared_ptr<ActorEventHandler> handler);

  AvatarType GetAvatarType() const override { return kAvatarType; }
  std::string ToString() const override;

  int clientId = 0;
  int bodyIndex = 0;  ///< Which of its owner's bodies it wears: its generation.
  float angularVelocity = 0;
  float health = 0;
  float energy = 0;
  float life = 0;
  float breedLeft = 0;
};

class FoodDataModel final : public AvatarDataModel<FoodEventHandler> {
 public:
  static constexpr AvatarType kAvatarType = AvatarType::Food;

  /// The handler's ate event destroys the model.
  explicit FoodDataModel(std::shared_ptr<FoodEventHandler> handler);

  AvatarType GetAvatarType() const override { return kAvatarType; }
  std::string ToString() const override;

  Config::FoodType foodType = Config::FoodType::None;
};

}  // namespace Ovanta::GamePlay::DataDriven
