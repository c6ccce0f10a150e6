/*
 * Converts a season's settings to and from JSON through the member lists below, and derives the
 * map's grid and a team's colour from them. The grid is not in the list, so it is never sent.
 */
#include "game/core/numbers/season_setting.h"

#include <cstdint>

#include "game/core/numbers/record_json.h"

namespace Ovanta::Config {

BOOST_DESCRIBE_STRUCT(SettingColor, (), (r, g, b, a))
BOOST_DESCRIBE_STRUCT(SeasonSetting, (),
                      (roundTime, waitGamerJoinSecs, waitGameBeginSecs, maxTeam, teamMonsterCnt,
                       seasonInitDNAs, rankScores, decisionPeriod, grassCountBegin,
                       grassSpawnInterval, grassMaxSpawnRound, grassMaxCount, meatCountBegin,
                       meatSpawnInterval, meatMaxSpawnRound, meatMaxCount, mapWidth, mapHeight,
                       teamColors, foodColors, eatRotateMaxDuration, eatAniDuration,
                       atkRotateMaxDuration, atkAniDuration, atkColdDown, beMeatOnDeadDelay))

SeasonSetting SeasonSetting::FromJson(std::string_view json) {
  SeasonSetting setting;
  setting.Overwrite(json);
  return setting;
}

void SeasonSetting::Overwrite(std::string_view json) { RecordJson::ReadText(json, *this); }

std::string SeasonSetting::ToJson() const { return RecordJson::Write(*this).dump(); }

std::vector<int>& SeasonSetting::Cells() {
  constexpr std::int64_t kMostCells = 1 << 24;
  // The grid keeps its first size, even if the map's width or height is changed afterwards.
  if (!cells) {
    // Multiplied in 64 bits, so that a huge map is refused instead of overflowing. 4096 by 4096 is
    // exactly the limit and still passes.
    const std::int64_t count = std::int64_t{mapWidth} * mapHeight;
    if (mapWidth < 0 || mapHeight < 0 || count > kMostCells) {
      throw std::length_error("The map's size is out of range");
    }
    cells.emplace(count);
  }
  return *cells;
}

SettingColor SeasonSetting::GetTeamColor(int idx) const {
  if (teamColors.empty()) throw std::out_of_range("There are no team colours");
  const auto count = std::ssize(teamColors);
  // `%` keeps the sign of `idx`, hence the added count: with 6 colours, -1 gives 5 and 7 gives 1.
  return teamColors[(idx % count + count) % count];
}

}  // namespace Ovanta::Config
