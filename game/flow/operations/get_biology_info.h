/// Gets one body of a season's member from the players cache, or else from the server.
#pragma once

#include "game/flow/operations/get_player_data.h"

namespace Ovanta::OperationHelper {

/// A robot's body is generated when it is first handed out. Its tasks do not need it to outlive
/// them.
struct GetBiologyInfo {
  using Biology = std::shared_ptr<GamePlay::BiologyInfo>;

  GetBiologyInfo(int clientId, int biologyId, int seasonId)
      : clientId(clientId), biologyId(biologyId), seasonId(seasonId) {}

  GetPlayerData Owner() const { return {clientId, seasonId}; }
  /// Whether the member's record is cached, which the rest needs.
  bool IsDependentActive() const { return Owner().IsActive(); }
  Task<> ResolveDependent(CancellationToken ct = {}) const;

  /// Whether the body is cached. Throws without the member's record.
  bool IsActive() const;
  /// Null when it is not cached.
  Biology Get() const;
  /// Null when the server refuses. Throws without the member's record.
  Task<Biology> Fetch(CancellationToken ct = {}) const;
  Task<Biology> GetOrFetch(CancellationToken ct = {}) const;

  /// Also names the member after the body, if it has no name yet.
  void GenRobotBodyIfNeeded(GamePlay::BiologyInfo& info) const;

  const int clientId;
  /// The body's index among the member's.
  const int biologyId;
  const int seasonId;
};

}  // namespace Ovanta::OperationHelper
