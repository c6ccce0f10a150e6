/// The end of a season for the player: its summary, fetched, acknowledged and shown.
#pragma once

#include "engine/tasks/task.h"
#include "game/prelude.h"

namespace Ovanta::OperationHelper::Summary {

/// Ends when the player has left the page. When the summary cannot be had the player is told, and
/// it ends without a page. Gives false when the connection was lost on the way: the reboot that the
/// loss brings has the screen then, and the caller goes no further.
Task<bool> OpenSummaryPageAndWaitComplete(int clientId, int seasonId, CancellationToken ct = {});

}  // namespace Ovanta::OperationHelper::Summary
