/*
 * Plays the page sounds through the audio manager, and starts them for windows that open and
 * close.
 */
#include "game/flow/widgets/game_ui_helper.h"

#include "game/core/audio/audio_manager.h"
#include "game/core/game.h"

namespace Ovanta::UI {

void GameUiHelper::Sound_UiPageOpen() { Game::Audio()->PlayOnce("Sound/ui_page_open"); }

void GameUiHelper::Sound_UiPageClose() { Game::Audio()->PlayOnce("Sound/ui_page_close"); }

// Not a coroutine itself: the sound starts at the call, and the caller gets the base's task, so it
// waits for the transition and not for the sound.
Task<> AudibleWindow::OnOpen(CancellationToken ct) {
  GameUiHelper::Sound_UiPageOpen();
  return UiViewBase::OnOpen(std::move(ct));
}

Task<> AudibleWindow::OnClose(CancellationToken ct) {
  GameUiHelper::Sound_UiPageClose();
  return UiViewBase::OnClose(std::move(ct));
}

}  // namespace Ovanta::UI
