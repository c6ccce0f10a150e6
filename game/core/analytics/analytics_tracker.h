/// What the game reports about accounts and seasons.
#pragma once

#include <string>
#include <string_view>

#include "game/world/records/game_mode.h"

namespace Ovanta::AnalyticsTracker {

inline constexpr std::string_view ChannelID = "Zarvo";

/// The setting OVANTA_ANALYTICS_KEY, which may be unset.
std::string AppID();
std::string ProfileId();

void Init();
void Register(std::string name);
void Login(std::string name);
void SeasonStart(GameMode mode);
void SeasonResult(GameMode mode, int rank, bool isExtinct);

/// Throws `std::out_of_range` for an unknown mode.
std::string GetModeName(GameMode mode);
std::string CompositeModeEventId(GameMode mode, std::string_view phase);

}  // namespace Ovanta::AnalyticsTracker
