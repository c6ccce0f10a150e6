/// The server announces when it will stop for good. From then on the game quits instead of trying
/// again.
#pragma once

#include "engine/tasks/task.h"
#include "engine/text/date_time.h"
#include "game/prelude.h"

namespace Ovanta::Procedure {

void StoreStopTime(DateTime stopTime);

/// Tells the player that the server has stopped, and quits.
Task<> EndAfterServerStop(CancellationToken entry);

/// Tells the player that the connection failed, and reboots. When the device's clock has reached
/// the last known stop time it is `EndAfterServerStop`.
Task<> EndAfterFailedConnection(CancellationToken entry);

}  // namespace Ovanta::Procedure
