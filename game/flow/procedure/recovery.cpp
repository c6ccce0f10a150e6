#include "game/flow/procedure/recovery.h"

#include "engine/core/log.h"
#include "game/core/game.h"
#include "game/flow/dialogs/ui_toast.h"

namespace Ovanta::Procedure {

Task<> RebootAfterFailure() {
  // A failure in the middle of a reboot, as a lost connection brings, is one that the reboot
  // already mends, and tells the player of.
  if (Game::Instance()->IsRebooting()) co_return;
  // The reboot closes every view, so the toast comes after it.
  co_await Game::Instance()->SoftReboot();
  Ovanta::UI::TellPlayer("flow_failed");
}

Task<> RebootIfFails(Task<> work, CancellationToken entry) {
  try {
    co_await work;
  } catch (const CancelledError&) {
    throw;
  } catch (...) {
    Log::Exception(std::current_exception());
    if (!entry.IsCancelled()) RebootAfterFailure().Forget();
  }
}

}  // namespace Ovanta::Procedure
