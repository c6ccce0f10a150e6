/// Fetches the account anew, into the client cache.
#pragma once

#include <optional>

#include "engine/tasks/task.h"
#include "game/net/cache/season_records.h"

namespace Ovanta::OperationHelper {

/// Gives nothing, and leaves the cache alone, when the request fails.
struct UpdateAccountInfo {
  using Result = std::optional<Network::Client::AccountInfo>;

  static Task<Result> Update(int cid, CancellationToken ct = {});
  Task<Result> Invoke() const { return Update(clientId); }

  int clientId = 0;
};

}  // namespace Ovanta::OperationHelper
