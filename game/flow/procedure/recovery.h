/// The way out of an error that would leave the player on a blank or frozen screen.
#pragma once

#include "engine/tasks/task.h"
#include "game/prelude.h"

namespace Ovanta::Procedure {

/// Returns to the start page, and tells the player that something went wrong; during a reboot it
/// does nothing.
Task<> RebootAfterFailure();

/// Lets `work` run unattended. If it fails, the error is logged and, unless `entry` has been
/// cancelled by then, the game reboots.
Task<> RebootIfFails(Task<> work, CancellationToken entry);

}  // namespace Ovanta::Procedure
