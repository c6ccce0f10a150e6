/// What the player sees of a running season: the playground, and the panel over it.
#pragma once

#include "engine/core/event.h"
#include "engine/tasks/task.h"
#include "game/prelude.h"
#include "game/world/records/game_mode.h"

namespace Ovanta::Procedure {

class GameViews final : public Trackable {
 public:
  /// The panel's buttons.
  Event<> OnReeditBiology;
  Event<> OnQuitSpectate;

  /// Replaces the views that are open or opening.
  Task<> Open(GameMode mode);
  /// Also cancels an opening.
  void Close();
  /// Holds for the views that are open now.
  void SetSpectateMode() const { _setSpectateMode(); }

 private:
  CancellationSource _open;
  Event<> _setSpectateMode;
};

}  // namespace Ovanta::Procedure
