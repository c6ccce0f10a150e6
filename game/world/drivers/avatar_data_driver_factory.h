/// Picks the class of driver for a model.
#pragma once

#include "game/world/drivers/avatar_data_driver.h"

namespace Ovanta::GamePlay::AvatarDataDriverFactory {

/// It is not linked yet.
std::shared_ptr<PlayGroundController::Driver> Create(const DataDriven::AvatarDataModel<>& model);

}  // namespace Ovanta::GamePlay::AvatarDataDriverFactory
