/*
 * Enabled cameras stand in one shared list, in the order they were enabled, so disabling the live
 * one hands over to the one before it.
 */
#include "engine/camera_rig/virtual_camera.h"

#include <cmath>

#include "engine/core/service.h"
#include "engine/reflect/type_builder.h"

namespace Engine {
namespace {

struct EnabledCameras {
  std::vector<Ref<VirtualCamera>> list;
};

}  // namespace

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& type) {
  type.Base<Component>()
      .Field("follow", &VirtualCamera::follow)
      .Field("offset", &VirtualCamera::offset)
      .Field("damping", &VirtualCamera::damping)
      .Field("orthographicSize", &VirtualCamera::orthographicSize);
}

Ref<VirtualCamera> VirtualCamera::Live() {
  const auto& cameras = Service<EnabledCameras>().list;
  return cameras.empty() ? nullptr : cameras.back();
}

void VirtualCamera::Track(float seconds) {
  if (!follow) return;
  // The exchange stands first so that the flag is set even when `damping` is 0.
  const bool trails = std::exchange(_tracking, true) && damping > 0;
  const Vector3 goal = follow->Position() + offset;
  // The share of the distance that remains, whatever the frame rate: with a damping of 0.5, half a
  // second leaves exp(-1), about 37%.
  const float left = trails ? std::exp(-seconds / damping) : 0;
  GetTransform().SetPosition(Lerp(goal, GetTransform().Position(), left));
}

void VirtualCamera::OnEnable() {
  // Makes the next move a jump, not a slow return from an old place.
  _tracking = false;
  Service<EnabledCameras>().list.emplace_back(this);
}

void VirtualCamera::OnDisable() {
  std::erase_if(Service<EnabledCameras>().list,
                [this](const Ref<VirtualCamera>& camera) { return camera.Get() == this; });
}

}  // namespace Engine
