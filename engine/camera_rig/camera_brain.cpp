/*
 * Each late update picks the live virtual camera, moves it, and writes a mix of its view and
 * `_blendStart` to the camera beside it. `_own` holds the shot to return to, and is empty while no
 * virtual camera is in charge.
 */
#include "engine/camera_rig/camera_brain.h"

#include "engine/core/time.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void CameraBlend::Describe(TypeBuilder<CameraBlend>& type) {
  type.Field("style", &CameraBlend::style).Field("duration", &CameraBlend::duration);
}

void CameraBrain::Describe(TypeBuilder<CameraBrain>& type) {
  type.Base<Component>().Field("defaultBlend", &CameraBrain::defaultBlend);
}

void CameraBrain::OnLateUpdate() {
  const Ref<VirtualCamera> live = VirtualCamera::Live();
  if (!live) {
    // Emptying `_own` restores the shot only once, and makes the next virtual camera count as the
    // first again.
    if (const auto own = std::exchange(_own, std::nullopt)) Show(*own);
    return;
  }
  if (!_own) {
    _own = CurrentShot();
    _blendProgress = 1;
  } else if (live.Get() != _live.Get()) {
    // Starts from what is shown now, so a switch in the middle of a blend goes on without a jump.
    _blendStart = CurrentShot();
    _blendProgress = 0;
  }
  _live = live;
  live->Track(Time::DeltaTime());

  // With a duration of 0.5 and frames of 0.1 seconds, each step is 0.2 and the blend takes five
  // frames.
  const float step = defaultBlend.duration > 0 ? Time::DeltaTime() / defaultBlend.duration : 1;
  _blendProgress = Clamp01(_blendProgress + step);
  const float left = 1 - Evaluate(defaultBlend.style, _blendProgress);
  Show({Lerp(live->GetTransform().Position(), _blendStart.position, left),
        Lerp(live->orthographicSize, _blendStart.size, left)});
}

CameraBrain::Shot CameraBrain::CurrentShot() const {
  return {GetTransform().Position(), GetComponent<Camera>()->orthographicSize};
}

void CameraBrain::Show(const Shot& shot) const {
  GetTransform().SetPosition(shot.position);
  GetComponent<Camera>()->orthographicSize = shot.size;
}

}  // namespace Engine
