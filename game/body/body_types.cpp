/*
 * Hands the creatures' components, look assets and animator behaviours to `RegisterTypes` in one
 * call, so that templates can refer to them.
 */
#include "game/body/body_types.h"

#include "game/body/animation/eye_flash.h"
#include "game/body/animation/eye_sight_controller.h"
#include "game/body/animation/state_behaviours.h"
#include "game/body/attach/attach_entry.h"
#include "game/body/attach/attach_pointer.h"
#include "game/body/biology_picture_camera.h"
#include "game/body/body_controller.h"
#include "game/body/body_event_handler.h"
#include "game/body/fake_body.h"
#include "game/body/meshes/sculpture.h"
#include "game/core/config/look_data_sets.h"

namespace Ovanta::Body {

// A new type that a template names belongs in one of these lists, with its header included above,
// since `RegisterTypes` takes the types as template arguments.
void RegisterBodyTypes() {
  using namespace AnimatorStateMachineBehaviour;
  RegisterTypes<Sculpture, ColorableMaterial, Config::ColorDataSet, Config::PatternDataSet>();
  RegisterTypes<BodyController, BodyEventHandler, FakeBody, BiologyPictureCamera>();
  RegisterTypes<AttachEntry, AttachPointer, EyeFlash, EyeSightController>();
  RegisterTypes<CycleTrigger, CycleBodyTrigger, SyncBodyAnimatorProperty>();
}

}  // namespace Ovanta::Body
