/*
 * Maps a model's avatar type to a new driver, which the caller still has to give its playground
 * and link.
 */
#include "game/world/drivers/avatar_data_driver_factory.h"

#include "game/world/drivers/actor_data_driver.h"
#include "game/world/drivers/food_data_driver.h"

namespace Ovanta::GamePlay::AvatarDataDriverFactory {

using namespace DataDriven;

std::shared_ptr<PlayGroundController::Driver> Create(const AvatarDataModel<>& model) {
  switch (model.GetAvatarType()) {
    case AvatarType::Food:
      return std::make_shared<FoodDataDriver>();
    case AvatarType::Actor:
      return std::make_shared<ActorDataDriver>();
  }
  // Reached by a type that has no case above.
  throw std::invalid_argument("invalid model type:" + model.ToString());
}

}  // namespace Ovanta::GamePlay::AvatarDataDriverFactory
