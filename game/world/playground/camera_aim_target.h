/// The point that the playground's camera follows, and around which the world is shown in full.
#pragma once

#include <functional>

#include "engine/camera_rig/virtual_camera.h"
#include "game/prelude.h"

namespace Ovanta::GamePlay {

class CameraAimTarget final : public Component {
 public:
  static void Describe(TypeBuilder<CameraAimTarget>& type);

  float ViewAreaCullingDistance() const { return _viewAreaCullingDistance; }
  void SetViewAreaCullingDistance(float distance);
  /// Whether a point lies further from it than that.
  bool IsViewCulling(Vector3 worldPosition) const;

  std::function<Vector3()> positionGetter;
  /// What is added to the lens size, so that a larger creature is seen from further away.
  std::function<float()> scaleGetter;
  /// Whether it follows `positionGetter`.
  bool focusTarget = true;

 private:
  void OnStart() override { _defaultOrthographicSize = vCam->orthographicSize; }
  void OnUpdate() override;

  Ref<VirtualCamera> vCam;
  float _defaultOrthographicSize = 0;
  float _sqrViewAreaCullingDistance = 0;
  float _viewAreaCullingDistance = 0;
};

}  // namespace Ovanta::GamePlay
