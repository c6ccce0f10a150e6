/// Makes the camera beside it show what the live `VirtualCamera` sees.
#pragma once

#include <optional>

#include "engine/camera_rig/virtual_camera.h"
#include "engine/tween/ease.h"

namespace Engine {

struct CameraBlend {
  static void Describe(TypeBuilder<CameraBlend>& type);

  bool operator==(const CameraBlend&) const = default;

  Ease style = Ease::InOutSine;
  float duration = 0;  ///< In seconds; 0 is a cut.
};

/// It blends from one virtual camera to the next. It cuts to the first one, and back to the
/// camera's own position and size when the last one goes. It works in the late update.
class CameraBrain final : public Component {
 public:
  static void Describe(TypeBuilder<CameraBrain>& type);

  CameraBlend defaultBlend;

 private:
  struct Shot {
    Vector3 position;
    float size = 0;
  };

  void OnLateUpdate() override;
  Shot CurrentShot() const;
  void Show(const Shot& shot) const;

  Ref<VirtualCamera> _live;
  std::optional<Shot> _own;  ///< Set while virtual cameras are in charge.
  Shot _blendStart;
  float _blendProgress = 1;
};

}  // namespace Engine
