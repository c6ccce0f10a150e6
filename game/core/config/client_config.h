/// The configuration of each game mode, as the server sent it at login.
#pragma once

#include <memory>
#include <vector>

#include "game/core/numbers/game_config.h"
#include "game/core/numbers/season_setting.h"
#include "game/world/records/game_mode.h"

namespace Ovanta::Config {

struct ClientConfig {
  GameMode mode{};
  std::shared_ptr<GameConfig> gameConfig;
  SeasonSetting seasonSetting;
};

class ClientConfigManager {
 public:
  /// The first record of that mode, or null.
  std::shared_ptr<const ClientConfig> GetConfig(GameMode mode) const;
  /// The same for those who cannot do without: it throws `std::out_of_range` in place of null. The
  /// record lives as long as someone holds it, also past the next import.
  std::shared_ptr<const ClientConfig> operator[](GameMode mode) const;

  /// Replaces all records. One without game numbers throws, and leaves the earlier records.
  void ImportConfigs(const std::vector<ClientConfig>& configs);
  int Count() const { return static_cast<int>(_configs.size()); }

 private:
  std::vector<std::shared_ptr<const ClientConfig>> _configs;
};

}  // namespace Ovanta::Config
