/*
 * Registers the debug components in one call, which has to come before a template that uses one is
 * loaded; a new component needs a place in these lists.
 */
#include "game/flow/debug/debug_types.h"

#include "game/flow/debug/animation_test_controller.h"
#include "game/flow/debug/debug_body_vertex_viewer.h"
#include "game/flow/debug/debug_scene_router.h"
#include "game/flow/debug/fps_displayer.h"
#include "game/flow/debug/physic_controller.h"

namespace Ovanta::GameDebug {

void RegisterDebugTypes() {
  RegisterTypes<FpsDisplayer, UI::FpsDisplayerTrigger, TestScript>();
  RegisterTypes<DebugBodyVertexViewer, DebugSceneRouter, PhysicController>();
  RegisterTypes<AnimationTestController, AnimationTestSetup>();
}

}  // namespace Ovanta::GameDebug
