/*
 * Formats a body entry and a season summary as single lines of text.
 */
#include "game/world/records/play_records.h"

#include "engine/reflect/enum_name.h"
#include "engine/text/debug_text.h"
#include "engine/text/formats.h"

namespace Ovanta::GamePlay {

std::string BiologyInfo::ToString() const { return "isRobotBody:" + DebugText(isRobotBody); }

std::string SeasonSummaryInfo::ToString() const {
  // Placeholders are filled by position, and their order differs from that of the fields: the
  // score comes before the generation, and deaths by hunger before natural ones.
  return fmt::format(
      "模式:{}, 名字:{}, 积分:{}, 总代数:{}, 排名:{}, 赛季开始时间:{}, 赛季结束时间:{}, 总出生:{}, "
      "总死亡(战斗):{}, 总死亡(饥饿):{}, 总死亡(自然):{}, 身体历史数据数量:{}",
      EnumName(mode), speciesName, awardScore, generation, rank, FormatDateTime(startTime),
      FormatDateTime(endTime), totalBorn, totalDeadByBattle, totalDeadByHungry, totalDeadByLifeEnd,
      bodyHistory.size());
}

}  // namespace Ovanta::GamePlay
