/*
 * Formats the account, join, season and settings records as single lines of text, with enum values
 * by name and dates and spans through the common formatters.
 */
#include "game/net/cache/season_records.h"

#include "engine/reflect/enum_name.h"
#include "engine/text/debug_text.h"
#include "engine/text/formats.h"
#include "game/core/logging/game_log.h"

namespace Ovanta::Network::Client {

// `score` and `isNew` do not appear in the text.
std::string AccountInfo::ToString() const {
  return fmt::format("(accountName:{} playerSeasonStatus:{}, joinedSeasonId:{}, clientId:{} )",
                     accountName, EnumName(playerSeasonStatus), joinedSeasonId, clientId);
}

// Leaves out the joined ids, the waiting time and the season's status.
std::string JoinInfo::ToString() const {
  return fmt::format(
      "clientId:{}, seasonId:{}, speciesName:{}, dna:{}, dnaMax:{}, bodyIndexMax:{}, isDead:{}",
      clientId, seasonId, speciesName, dna, dnaMax, bodyIndexMax, DebugText(isDead));
}

// Lists the members' ids, but does not tell the mode.
std::string SeasonInfo::ToString() const {
  return fmt::format("赛季Id:{}, 赛季状态:{}, 创建时间:{}, 开始时间:{}, 结束时间:{}, 玩家:{}",
                     seasonId, EnumName(seasonStatus), FormatDateTime(seasonCreateTime),
                     FormatDateTime(seasonStartTime), FormatDateTime(seasonEndTime),
                     GameLog::LogArray(memberIds));
}

std::string SeasonSettings::ToString() const {
  return fmt::format("initDna:{},maxWaitTime:{},duration:{}", initDna, maxWaitTime,
                     FormatTimeSpan(duration));
}

}  // namespace Ovanta::Network::Client
