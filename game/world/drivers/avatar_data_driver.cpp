/*
 * Runs the part of a driver's life that is common to all models: link, a level check per frame,
 * and unlink.
 */
#include "game/world/drivers/avatar_data_driver.h"

#include "engine/core/streams.h"

namespace Ovanta::GamePlay::DataDriven {

void AvatarDataDriver<void>::Link(const GameDataBuffer::Model& model) {
  // Stored directly, so that OnLink already sees the right level and no change is reported.
  _lod = CalculateLOD(model->position);
  waitRecover = false;
  OnLink();
  DisposeOnUnlink(EveryFrame({this, &AvatarDataDriver::OnUpdate}));
}

void AvatarDataDriver<void>::Unlink() {
  // Comes first, so that no update or event reaches a driver that OnUnlink has taken apart.
  _disposable.Dispose();
  OnUnlink();
}

void AvatarDataDriver<void>::SetLOD(LODLevel level) {
  if (std::exchange(_lod, level) != level) OnLODLevelChange(level);
}

LODLevel AvatarDataDriver<void>::CalculateLOD(Vector3 position) const {
  return playGroundController->cameraAimTarget->IsViewCulling(position) ? LODLevel::ViewCulling
                                                                        : LODLevel::Default;
}

}  // namespace Ovanta::GamePlay::DataDriven
