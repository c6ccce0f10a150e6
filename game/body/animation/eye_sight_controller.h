/// Aims an eye by a bone whose up axis is its line of sight.
#pragma once

#include <utility>

#include "engine/scene/transform.h"
#include "game/prelude.h"

namespace Ovanta::Body {

class EyeSightController final : public Component {
 public:
  static void Describe(TypeBuilder<EyeSightController>& type);

  /// In pixels: from the eye to the pointer, and the pointer's distance from the body.
  std::pair<Vector3, float> GetDirByMousePosition() const;
  void SetAimTarget(Vector3 dir);
  Vector3 ViewTarget() const { return _viewTarget; }
  /// At the camera.
  void SetDefaultAim() const { SetBoneDir(-kForward, 1); }
  /// Turns the bone that share of the way towards `dir`.
  void SetBoneDir(Vector3 dir, float value) const;

 private:
  Ref<Transform> bone;
  float maxAimDelta = 0.3F;
  float maxAngle = 30;
  float transitSpeed = 3;

  Vector3 _viewTarget;
};

}  // namespace Ovanta::Body
