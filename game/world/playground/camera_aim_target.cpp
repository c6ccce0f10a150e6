/*
 * Moves the aim point to the position that its getter supplies, fits the lens size to the scale,
 * and tests points against the culling distance.
 */
#include "game/world/playground/camera_aim_target.h"

#include "engine/reflect/type_builder.h"

namespace Ovanta::GamePlay {

void CameraAimTarget::Describe(TypeBuilder<CameraAimTarget>& type) {
  type.Base<Component>().Field("vCam", &CameraAimTarget::vCam);
}

void CameraAimTarget::SetViewAreaCullingDistance(float distance) {
  _viewAreaCullingDistance = distance;
  // Kept squared so that IsViewCulling needs no square root: 15 is stored as 225.
  _sqrViewAreaCullingDistance = distance * distance;
}

bool CameraAimTarget::IsViewCulling(Vector3 worldPosition) const {
  const Vector3 offset = worldPosition - GetTransform().Position();
  return glm::dot(offset, offset) > _sqrViewAreaCullingDistance;
}

void CameraAimTarget::OnUpdate() {
  if (!positionGetter || !focusTarget) return;
  GetTransform().SetPosition({Vector2(positionGetter()), 0});
  // Built on the size captured in OnStart, so that scales do not pile up: 5 with a scale of 2
  // gives 7 at every update.
  const float size = _defaultOrthographicSize + (scaleGetter ? scaleGetter() : 0);
  if (!Approximately(vCam->orthographicSize, size)) vCam->orthographicSize = size;
}

}  // namespace Ovanta::GamePlay
