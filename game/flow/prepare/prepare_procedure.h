/// From the join until the season has started and enough of its frames are buffered.
#pragma once

#include "engine/tasks/task.h"
#include "game/flow/procedure/game_procedure_base.h"

namespace Ovanta::Procedure {

class PrepareProcedure final : public GameProcedureBase {
 public:
  PrepareProcedure() : GameProcedureBase(GameProcedure::Prepare) {}

  void OnAfterEnter() override;

 private:
  /// Leads to `GamePlay`; for a season that finishes first, to its summary and `Home`.
  Task<> WaitEnterGame(CancellationToken entry);
};

}  // namespace Ovanta::Procedure
