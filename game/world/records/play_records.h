/// What the client keeps of bodies, ranks and finished seasons.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/text/date_time.h"
#include "game/body/metadata/body_metadata.h"
#include "game/body/metadata/robot_body_structure.h"
#include "game/world/records/game_mode.h"
#include "game/world/records/play_enums.h"

namespace Ovanta::GamePlay {

/// One body of a species.
struct BiologyInfo {
  std::string ToString() const;

  bool isRobotBody = false;
  /// A robot's is null until it has been generated from the structure.
  Body::Metadata::SharedBody bodyMetadata;
  std::shared_ptr<Body::Metadata::RobotBodyStructure> robotBodyStructure;
};

struct RankEntry {
  bool operator==(const RankEntry&) const = default;

  int clientId = 0;
  std::string speciesName;
  int rank = 0;  ///< 1 is the best.
  int score = 0;
};

/// How the local player's species fared in a season.
struct SeasonSummaryInfo {
  std::string ToString() const;

  GameMode mode{};
  std::string speciesName;
  bool isDead = false;
  int generation = 0;
  int rank = 0;
  DateTime startTime = kZeroDateTime;
  DateTime endTime = kZeroDateTime;
  int totalBorn = 0;
  int totalDeadByBattle = 0;
  int totalDeadByLifeEnd = 0;
  int totalDeadByHungry = 0;
  int awardScore = 0;
  std::vector<std::string> bodyHistory;  ///< Body descriptions as JSON.
};

struct RegisterSeasonCache {
  std::string speciesName;
};

/// The player's last designed body.
struct PlayerDiyBodyCache {
  void Update(Body::Metadata::SharedBody body) { *this = {true, std::move(body)}; }
  void Reset() { *this = {}; }

  bool isDirty = false;  ///< It has been stored and not yet used.
  Body::Metadata::SharedBody metadata;
};

}  // namespace Ovanta::GamePlay
