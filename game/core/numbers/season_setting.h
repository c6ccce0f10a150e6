/// The settings of a season of one game mode. The server sends them as JSON, whose keys are the
/// field names; the client itself reads only the two waits and the DNA budgets.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ovanta::Config {

struct SettingColor {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;
};

/// Times are seconds.
class SeasonSetting {
 public:
  /// Keys that are absent keep their defaults. Throws `std::invalid_argument`.
  static SeasonSetting FromJson(std::string_view json);
  /// Reads `json` over the present values, by the same rules.
  void Overwrite(std::string_view json);
  std::string ToJson() const;

  /// The map's cells, row by row, made at the first call. Throws `std::length_error` for a map of
  /// an absurd size.
  std::vector<int>& Cells();
  /// Wraps around in both directions. Throws `std::out_of_range` when there are no colours.
  SettingColor GetTeamColor(int idx) const;

  int roundTime = 1200;
  int waitGamerJoinSecs = 3;
  int waitGameBeginSecs = 20;
  int maxTeam = 6;
  int teamMonsterCnt = 5;  ///< The creatures that a species starts with.
  std::vector<int> seasonInitDNAs;
  std::vector<int> rankScores;  ///< For dying out, then by rank.
  int decisionPeriod = 10;      ///< Frames between a creature's decisions.

  int grassCountBegin = 300;
  float grassSpawnInterval = 3;
  float grassMaxSpawnRound = 30;
  int grassMaxCount = 300;
  int meatCountBegin = 300;
  float meatSpawnInterval = 3;
  float meatMaxSpawnRound = 30;
  int meatMaxCount = 300;

  int mapWidth = 0;
  int mapHeight = 0;
  std::vector<SettingColor> teamColors;
  std::vector<SettingColor> foodColors;

  float eatRotateMaxDuration = 0.3F;
  float eatAniDuration = 0.7F;
  float atkRotateMaxDuration = 0.3F;
  float atkAniDuration = 0.7F;
  float atkColdDown = 2;
  float beMeatOnDeadDelay = 0.7F;

 private:
  std::optional<std::vector<int>> cells;
};

}  // namespace Ovanta::Config
