/*
 * Calls the registration of each engine folder in turn, the scene's first, and keeps no state of
 * its own. The types of a new folder join only once its call is added to this list.
 */
#include "engine/engine_types.h"

#include "engine/animation/animation_types.h"
#include "engine/audio/audio_types.h"
#include "engine/camera_rig/camera_rig_types.h"
#include "engine/localization/localization_types.h"
#include "engine/physics/physics_types.h"
#include "engine/render/render_types.h"
#include "engine/scene/scene_types.h"
#include "engine/ui/ui_types.h"

namespace Engine {

void RegisterEngineTypes() {
  // One line for each folder.
  RegisterSceneTypes();
  RegisterRenderTypes();
  RegisterAnimationTypes();
  RegisterAudioTypes();
  RegisterLocalizationTypes();
  RegisterPhysicsTypes();
  RegisterCameraRigTypes();
  RegisterUiTypes();
}

}  // namespace Engine
