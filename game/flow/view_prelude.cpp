/*
 * Looks up the two canvas groups in the game's UI by render mode, anew at each call.
 */
#include "game/flow/view_prelude.h"

#include "game/core/game.h"
#include "toolkit/ui/views/canvas_root.h"

namespace Ovanta::UI {

Ref<UiGroup> OverlayGroup() { return (*Game::UI())[RenderMode::ScreenSpaceOverlay]; }

Ref<UiGroup> CameraGroup() { return (*Game::UI())[RenderMode::ScreenSpaceCamera]; }

}  // namespace Ovanta::UI
