/*
 * Ties each model's end to its own event handler: a creature is marked destroyed by its dead
 * event, food by its ate event. The texts for debugging extend the base's, which marks destroyed
 * models.
 */
#include "game/world/data/avatar_data_models.h"

#include "engine/reflect/enum_name.h"
#include "engine/text/debug_text.h"

namespace Ovanta::GamePlay::DataDriven {

std::string AvatarDataModel<>::ToString() const {
  return fmt::format("[{}{}] [类型:{}] 位置{}, 方向{}", id, isDestroyed ? "(已销毁)" : "",
                     EnumName(GetAvatarType()), DebugText(position), DebugText(direction));
}

ActorDataModel::ActorDataModel(std::shared_ptr<ActorEventHandler> handler) {
  // The handler must not be null. Subscribing comes before the move, which leaves `handler` empty.
  handler->OnDead.Add({this, [this](const AvatarEvent::DeadEvent&) { isDestroyed = true; }});
  eventHandler = std::move(handler);
}

std::string ActorDataModel::ToString() const {
  return fmt::format("{}, 客户端ID:{}, 代数:{}", AvatarDataModel::ToString(), clientId, bodyIndex);
}

FoodDataModel::FoodDataModel(std::shared_ptr<FoodEventHandler> handler) {
  handler->OnAte.Add({this, [this](const AvatarEvent::AteEvent&) { isDestroyed = true; }});
  eventHandler = std::move(handler);
}

std::string FoodDataModel::ToString() const {
  return fmt::format("{}, 食物类型:{}", AvatarDataModel::ToString(), EnumName(foodType));
}

}  // namespace Ovanta::GamePlay::DataDriven
