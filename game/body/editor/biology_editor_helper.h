/// The service that opens the body editor with its panels, waits for the result, and closes them.
#pragma once

#include "engine/tasks/task.h"
#include "game/body/editor/edit_change.h"
#include "game/world/records/game_mode.h"

namespace Ovanta::EditMode {

class BiologyEditor;

class BiologyEditorHelper final : public std::enable_shared_from_this<BiologyEditorHelper> {
 public:
  /// From `Open` until `Close`.
  bool IsOpening() const { return _isOpening; }

  /// `onComplete` runs once, when the player confirms or cancels; a `Close` before that skips it.
  /// Throws `std::logic_error` while an editor is open.
  void Open(GameMode mode, std::shared_ptr<const IDnaPointProvider> dnaPointProvider,
            EditCallback onComplete, Body::Metadata::SharedBody initBody = {});
  void Close();

 private:
  Task<> Run(GameMode mode, std::shared_ptr<const IDnaPointProvider> dnaPointProvider,
             EditCallback onComplete, Body::Metadata::SharedBody initBody, CancellationToken ct);
  Task<> ShowPanels(CancellationToken ct);

  bool _isOpening = false;
  Ref<BiologyEditor> _editor;
  /// Cancelling it also closes the panels.
  CancellationSource _cancellation;
};

}  // namespace Ovanta::EditMode
