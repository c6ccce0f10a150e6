/// Between seasons: the home page, then the body editor, then the join that leads to `Prepare`.
#pragma once

#include "engine/tasks/task.h"
#include "game/flow/procedure/game_procedure_base.h"
#include "game/world/records/game_mode.h"

namespace Ovanta::EditMode {
struct EditChange;
}

namespace Ovanta::Procedure {

class HomeProcedure final : public GameProcedureBase {
 public:
  HomeProcedure() : GameProcedureBase(GameProcedure::Home) {}

  void OnAfterEnter() override;
  void OnBeforeExit() override;

 private:
  void ShowHomePage();
  /// Does nothing while one is open.
  Task<> OpenHomePage();
  void OnGameModeSelected(GameMode mode);
  void OpenEditor(GameMode mode);
  void OnEditComplete(GameMode mode, const EditMode::EditChange& change, int initDnaLevel);

  /// Closes the page that was opened last.
  Disposable _disposable;
};

}  // namespace Ovanta::Procedure
