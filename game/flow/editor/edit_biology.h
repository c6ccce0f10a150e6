/// The flow's way into the body editor, and from there back to the server.
#pragma once

#include "engine/tasks/task.h"
#include "game/body/editor/edit_change.h"
#include "game/world/records/game_mode.h"

namespace Ovanta::OperationHelper {

struct EditBiology {
  /// A budget that is asked for anew at each use.
  struct DnaPointSelector final : EditMode::IDnaPointProvider {
    explicit DnaPointSelector(std::function<int()> selector) : selector(std::move(selector)) {}
    int TotalDna() const override { return selector(); }

    std::function<int()> selector;
  };

  /// A new design, on a fixed budget.
  static EditBiology First(GameMode mode, int initDna, EditMode::EditCallback onEditComplete);
  /// A change during play, whose budget follows the local player's most DNA.
  static EditBiology Reedit(GameMode mode, Body::Metadata::SharedBody initBody,
                            EditMode::EditCallback onEditComplete);
  /// Sends a changed body. A refusal is told to the player, and is no failure of the task; `ct`
  /// ends the wait for it.
  static Task<> UploadBodyData(GameMode mode, Body::Metadata::SharedBody data,
                               CancellationToken ct);

  /// Opens the editor. Throws while one is open.
  void Invoke() const;

  GameMode mode;
  std::shared_ptr<const EditMode::IDnaPointProvider> dnaPointProvider;
  EditMode::EditCallback onEditComplete;
  Body::Metadata::SharedBody initBody;
};

}  // namespace Ovanta::OperationHelper
