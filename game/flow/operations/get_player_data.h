/// Gets the record of a season's member from the players cache, or else from the server.
#pragma once

#include "engine/tasks/task.h"
#include "game/net/cache/client_cache.h"

namespace Ovanta::OperationHelper {

/// Its tasks do not need it to outlive them.
struct GetPlayerData {
  using Player = std::shared_ptr<Network::Client::PlayerData>;

  GetPlayerData(int clientId, int seasonId) : clientId(clientId), seasonId(seasonId) {}

  /// Whether the record is cached.
  bool IsActive() const { return Get() != nullptr; }
  /// Null when it is not.
  Player Get() const;
  /// Updates the cached record, or makes it. Null when the server refuses.
  Task<Player> Fetch(CancellationToken ct = {}) const;
  Task<Player> GetOrFetch() const;
  /// The cached record, which is made empty when there is none.
  Player Record() const;

  const int clientId;
  const int seasonId;
};

/// Names every robot whose seed is known after it, from the pool of the players' random names, but
/// never after another member of the season: then the pool's next name that nobody bears. Players
/// keep their names, and robots go by id, so that every client gives the same names.
void NameRobots();

/// The local player's record, which the preparation has fetched. Throws `std::logic_error` when it
/// has not.
GetPlayerData::Player RequireLocalPlayer();

/// For a fetch whose request was aborted because the same one is under way: waits until that has
/// stored its result, and gives false if it takes so long that it may have failed or been
/// cancelled.
Task<bool> WaitForOtherFetch(std::function<bool()> isStored, CancellationToken ct);

}  // namespace Ovanta::OperationHelper
