/*
 * Turns accounts and seasons into analytics calls. Accounts are reported under the device's id,
 * and season events under an id put together from the mode and the phase.
 */
#include "game/core/analytics/analytics_tracker.h"

#include <stdexcept>

#include "engine/analytics/analytics.h"
#include "engine/system/data_folder.h"
#include "game/prelude.h"

namespace Ovanta::AnalyticsTracker {

std::string AppID() { return EnvironmentSetting("OVANTA_ANALYTICS_KEY").value_or(""); }

std::string ProfileId() { return DeviceId(); }

void Init() { Analytics::Start(AppID(), ChannelID); }

void Register(std::string name) { Analytics::Register(ProfileId(), {std::move(name)}); }

void Login(std::string name) { Analytics::Login(ProfileId(), {std::move(name)}); }

void SeasonStart(GameMode mode) { Analytics::Send(CompositeModeEventId(mode, "start"), 0); }

void SeasonResult(GameMode mode, int rank, bool isExtinct) {
  // An extinct season sends 0 whatever its rank; otherwise rank 3 sends 3.
  Analytics::Send(CompositeModeEventId(mode, "result"), 0, {{"result", isExtinct ? 0 : rank}});
}

std::string GetModeName(GameMode mode) {
  switch (mode) {
    case GameMode::Survival:
      return "survival";
    case GameMode::Battle:
      // Event ids are built from this word, so the start of a battle is sent as "brawl_start".
      return "brawl";
  }
  // Reached when a number outside the enumeration was cast to `GameMode`.
  throw std::out_of_range("The argument \"mode\" is out of range");
}

std::string CompositeModeEventId(GameMode mode, std::string_view phase) {
  return GetModeName(mode).append("_").append(phase);
}

}  // namespace Ovanta::AnalyticsTracker
