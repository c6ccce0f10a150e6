/*
 * Routes the static log calls to the component that registered itself last on waking, whose
 * switches then decide whether the text is written.
 */
#include "game/core/logging/game_log.h"

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/reflect/type_builder.h"

namespace Ovanta {

void GameLog::Describe(TypeBuilder<GameLog>& type) {
  type.Base<Component>()
      .Field("procedureInfo", &GameLog::procedureInfo)
      .Field("modelInfo", &GameLog::modelInfo)
      .Field("dataDriverInfo", &GameLog::dataDriverInfo)
      .Field("connectionInfo", &GameLog::connectionInfo);
}

Ref<GameLog> GameLog::Instance() { return Service<Ref<GameLog>>(); }

void GameLog::OnWake() { Service<Ref<GameLog>>() = this; }

std::string GameLog::ToShortGuid(std::string_view guid) {
  // A text of up to five characters is returned whole, since `size() - 6` would wrap around;
  // "abcdefgh" gives "cdefgh".
  return std::string(guid.size() > 5 ? guid.substr(guid.size() - 6) : guid);
}

void GameLog::Forward(void (GameLog::*write)(std::string_view) const, std::string_view msg) {
  if (const GameLog* log = Service<Ref<GameLog>>().Get()) (log->*write)(msg);
}

void GameLog::WriteIf(bool isOn, std::string_view msg) {
  if (isOn) Log::Write(Log::Level::Info, msg);
}

}  // namespace Ovanta
