/// Makes the camera rig known to templates.
#pragma once

namespace Engine {

void RegisterCameraRigTypes();

}  // namespace Engine
