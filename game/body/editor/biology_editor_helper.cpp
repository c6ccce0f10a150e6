/*
 * Runs one editing session at a time as a detached task: `Open` claims the session and starts
 * `Run`, which loads the editor, shows the panels and then waits for the player's result. `Close`
 * ends the session by cancelling its token and destroying the editor. Both work on the same flag,
 * editor reference and cancellation source.
 */
#include "game/body/editor/biology_editor_helper.h"

#include "engine/system/settings.h"
#include "game/core/game.h"
#include "game/flow/editor/editor_panel.h"
#include "game/flow/procedure/recovery.h"
#include "toolkit/ui/views/canvas_root.h"

namespace Ovanta::EditMode {

using UI::BiologyEdit::EditorPanel;
using UI::BiologyEdit::EditorPanelDna;

namespace {

constexpr std::string_view kHelpShown = "EditorPanelHelp";

/// Ends at the latest with `ct`, at once, so that it cannot end the lock of a later opening.
Disposable LockSelection(const CancellationToken& ct) {
  Selection::SetLock(true);
  const CancellationSource unlock;
  unlock.Token().Register([] { Selection::SetLock(false); });
  ct.Register([unlock] { unlock.Cancel(); });
  return unlock.AsDisposable();
}

}  // namespace

void BiologyEditorHelper::Open(GameMode mode,
                               std::shared_ptr<const IDnaPointProvider> dnaPointProvider,
                               EditCallback onComplete, Body::Metadata::SharedBody initBody) {
  if (std::exchange(_isOpening, true)) throw std::logic_error("Biology editor is already opened.");
  // `Close` leaves the previous source cancelled, so each session needs a fresh one.
  _cancellation = {};
  const CancellationToken ct = _cancellation.Token();
  Procedure::RebootIfFails(Run(mode, dnaPointProvider, onComplete, initBody, ct), ct).Forget();
}

void BiologyEditorHelper::Close() {
  if (!std::exchange(_isOpening, false)) return;
  _cancellation.Cancel();
  if (const auto editor = std::exchange(_editor, nullptr)) Destroy(editor->GetSceneObject());
}

Task<> BiologyEditorHelper::Run(GameMode mode,
                                std::shared_ptr<const IDnaPointProvider> dnaPointProvider,
                                EditCallback onComplete, Body::Metadata::SharedBody initBody,
                                CancellationToken ct) {
  ScopedDisposable lock = LockSelection(ct);
  const auto editor = co_await AssetManagement::Asset::InstantiateAsync<BiologyEditor>(ct);
  // A `Close` during loading finds `_editor` still null, so the new instance has to be destroyed
  // here.
  if (ct.IsCancelled()) {
    Destroy(editor->GetSceneObject());
    co_return;
  }
  _editor = editor;
  editor->Init({mode, dnaPointProvider, initBody});
  co_await ShowPanels(ct);
  // Selection stays locked through loading and the opening panels, and is freed before the wait,
  // so that the player can edit.
  lock.Dispose();

  onComplete(co_await Tasks::WaitComplete(editor, ct));
  // The callback may itself call `Close`, and even `Open` again; this session's own token is then
  // cancelled, which keeps the later session from being closed here.
  if (!ct.IsCancelled()) Close();
}

Task<> BiologyEditorHelper::ShowPanels(CancellationToken ct) {
  const Ref<BiologyEditor> editor = _editor;
  const Ref<EditorPanel> panel = co_await UI::OpenUntil<EditorPanel>(
      ct, [editor](EditorPanel& view) { view.Initialize(editor); }, UI::CameraGroup());
  co_await EndOfFrame(ct);

  if (editor->GameMode() == GameMode::Battle) {
    const auto budget = co_await UI::OpenUntil<EditorPanelDna>(
        ct, [total = editor->DnaTotal()](EditorPanelDna& view) { view.Initialize(total); });
    co_await WaitCompleteThenClose(budget, {}, ct);
    ct.ThrowIfCancelled();
  }
  // The help opens by itself only until the key is stored.
  if (!Settings::HasKey(kHelpShown)) {
    panel->OnHelpButtonClick();
    Settings::SetInt(kHelpShown, 1);
  }
}

}  // namespace Ovanta::EditMode
