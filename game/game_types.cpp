/*
 * Gathers the type registrations of the toolkit and the game's areas behind one call, the
 * toolkit's first. A component of an area becomes known through that area's own function, and
 * `TestVxActions` is registered here directly.
 */
#include "game/game_types.h"

#include "game/actions/scene/test_vx_actions.h"
#include "game/body/body_types.h"
#include "game/core/core_types.h"
#include "game/flow/debug/debug_types.h"
#include "game/flow/editor/editor_types.h"
#include "game/flow/flow_types.h"
#include "game/world/world_types.h"
#include "toolkit/toolkit_types.h"

namespace Ovanta {

void RegisterGameTypes() {
  BrumelToolkit::RegisterToolkitTypes();
  RegisterCoreTypes();
  Body::RegisterBodyTypes();
  GameDebug::RegisterDebugTypes();
  Engine::RegisterTypes<VxActions::TestVxActions>();
  GamePlay::RegisterWorldTypes();
  UI::RegisterFlowTypes();
  UI::BiologyEdit::RegisterEditorTypes();
}

}  // namespace Ovanta
