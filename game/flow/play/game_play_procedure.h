/// A running season, from its first frame to its summary: watching, re-editing the species' body,
/// and spectating after extinction.
#pragma once

#include <optional>

#include "engine/camera_rig/camera_brain.h"
#include "game/body/metadata/body_metadata.h"
#include "game/flow/play/game_views.h"
#include "game/flow/procedure/game_procedure_base.h"
#include "game/world/records/play_enums.h"

namespace Ovanta::Procedure {

class GamePlayProcedure final : public GameProcedureBase {
 public:
  GamePlayProcedure();

  bool IsSpectateMode() const { return _isSpectateMode; }
  void DisposeOnExit(Disposable disposable) { _disposable.Add(std::move(disposable)); }

  /// Gives the camera rig a short blend, and takes it back.
  void SetCameraBlend();
  void RevertCameraBlend();

  void OnAfterEnter() override;
  void OnBeforeExit() override;

 private:
  Task<> Start();
  void StartWatchers();
  Task<> OpenGameViews();

  Task<> GameOver(GamePlay::GameOverReason reason);
  /// Shows the summary, and leads home. Only the first call does anything.
  Task<> Stop();
  /// Ends everything that play shows, sounds or waits for.
  void EndPlay();

  Task<> OnReeditBody();
  Task<> EditAndUpload(Body::Metadata::SharedBody body, CancellationToken ct);
  void CancelEdit();

  bool _isSpectateMode = false;
  CompositeDisposable _disposable;
  GameViews _views;
  /// Cancelled once play is stopping, or has been left.
  CancellationSource _play;
  /// Set during a re-edit.
  std::optional<CancellationSource> _edit;
  std::optional<CameraBlend> _cameraBlend;
};

}  // namespace Ovanta::Procedure
