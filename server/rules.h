/// The numbers by which each game mode is played.
#pragma once

#include <filesystem>
#include <optional>

#include "game/core/numbers/game_config.h"
#include "game/core/numbers/season_setting.h"
#include "game/core/numbers/world_pace.h"

namespace Ovanta::Server {

constexpr int kFramesPerSecond = Config::kWorldFramesPerSecond;
constexpr float kFrameTime = 1.0F / kFramesPerSecond;

enum class Mode { Survival = 1, Battle = 2 };

/// Reads the shipped settings (server/config), then the files of the same names in `overrides`:
/// game.json and season.json for both modes, then the same two in survival/ or battle/. Each file
/// changes only the keys it names.
struct Rules {
  /// Throws `std::runtime_error` for a file that cannot be read or a number that is unplayable.
  explicit Rules(Mode mode, const std::optional<std::filesystem::path>& overrides = {});
  Rules(const Rules&) = delete;
  Rules& operator=(const Rules&) = delete;

  Mode mode;
  Config::GameConfig game;
  Config::SeasonSetting season;
};

}  // namespace Ovanta::Server
