#include "game/flow/play/game_views.h"

#include "game/flow/hud/gaming_panel.h"
#include "game/world/playground/play_ground_controller.h"

namespace Ovanta::Procedure {
using GamePlay::PlayGroundController;
using UI::GamingPanel;

Task<> GameViews::Open(GameMode mode) {
  Close();
  _open = {};
  const CancellationToken ct = _open.Token();

  const auto loaded = co_await AssetManagement::Asset::LoadAsync<PlayGroundController>();
  ct.ThrowIfCancelled();
  const Ref<PlayGroundController> playground = Instantiate(Ref(loaded.get()));
  ct.Register([playground] {
    if (playground) playground->Dispose();
  });
  playground->Init(mode);
  _setSpectateMode.Add({playground, &PlayGroundController::SetSpectateMode});
  // The sea fills first, and the panel comes over it at once: the figures of a creature whose body
  // is still on its way stay blank until it comes.
  playground->active = true;
  const Ref<GamingPanel> panel = co_await UI::OpenUntil<GamingPanel>(
      ct, [playground](GamingPanel& opening) { opening.Initialize(playground); });
  panel->OnReeditBiology.Add({this, [this] { OnReeditBiology(); }});
  panel->OnQuitSpectate.Add({this, [this] { OnQuitSpectate(); }});
  _setSpectateMode.Add({panel, &GamingPanel::SetSpectateMode});
}

void GameViews::Close() {
  _setSpectateMode.Clear();
  _open.Cancel();
}

}  // namespace Ovanta::Procedure
