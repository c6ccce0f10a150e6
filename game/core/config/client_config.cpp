/*
 * Holds one list of shared, constant records, which lookups search by mode and an import replaces
 * as a whole.
 */
#include "game/core/config/client_config.h"

#include <algorithm>
#include <stdexcept>

#include "engine/reflect/enum_name.h"

namespace Ovanta::Config {

std::shared_ptr<const ClientConfig> ClientConfigManager::GetConfig(GameMode mode) const {
  const auto found = std::ranges::find(_configs, mode, &ClientConfig::mode);
  return found != _configs.end() ? *found : nullptr;
}

std::shared_ptr<const ClientConfig> ClientConfigManager::operator[](GameMode mode) const {
  if (auto config = GetConfig(mode)) return config;
  throw std::out_of_range("There is no configuration of the mode " + Engine::EnumName(mode));
}

void ClientConfigManager::ImportConfigs(const std::vector<ClientConfig>& configs) {
  // The new list is built aside, so that a throw halfway leaves `_configs` as it was.
  std::vector<std::shared_ptr<const ClientConfig>> imported;
  for (const ClientConfig& config : configs) {
    if (!config.gameConfig) throw std::invalid_argument("A configuration has no game numbers");
    // The record copied below shares this object with the caller's, so both see it initialized.
    config.gameConfig->Initialize();
    imported.push_back(std::make_shared<const ClientConfig>(config));
  }
  _configs = std::move(imported);
}

}  // namespace Ovanta::Config
