/*
 * Registers both component types of the rig in one call.
 */
#include "engine/camera_rig/camera_rig_types.h"

#include "engine/camera_rig/camera_brain.h"

namespace Engine {

void RegisterCameraRigTypes() { RegisterTypes<VirtualCamera, CameraBrain>(); }

}  // namespace Engine
