#include "engine/core/application.h"
#include "engine/core/scope_exit.h"
#include "game/body/editor/biology_editor_helper.h"
#include "game/core/game.h"
#include "game/core/global_events.h"
#include "game/flow/dialogs/ui_toast.h"
#include "game/net/game_client_connector.h"
#include "toolkit/fsm/procedure_state_machine.h"
#include "toolkit/ui/views/canvas_root.h"

namespace Ovanta {

Task<> Game::SoftReboot(std::string msg) {
  // One that started while another closes the views would close the new start page, and jump to
  // the login a second time.
  if (_isRebooting) {
    Log::Info("A soft reboot is under way, so another is not started");
    co_return;
  }
  _isRebooting = true;
  const ScopeExit rebooted([this] { _isRebooting = false; });
  try {
    EventSystem::Invoke(*Events(), Events::GlobalEvents::Keys::OnSoftReboot);
    Context().Clean(CleanFlag::All);
    // A copy: nothing of the canvas root is held over a wait.
    const std::vector<Ref<Canvas>> canvases = UI()->canvases;
    for (const Ref<Canvas>& canvas : canvases) co_await UI::AsUiGroup(*canvas)->CloseAll();
    Connector()->Dispose();
    Make<EditMode::BiologyEditorHelper>()->Close();
    GameProcedureController().Jump(GameProcedure::Login);
    if (msg == "connection_lost" || msg == "connection_slow") UI::TellPlayer(msg);
  } catch (...) {
    // The game may quit while the views close, as when it and its server are stopped together; the
    // reboot then meets a scene that is going, which is no fault.
    if (Application::Instance().IsQuitting()) {
      Log::Info("The game quits in the middle of a soft reboot: {}",
                Log::Describe(std::current_exception()));
      co_return;
    }
    Log::Error("软重启发生错误，退出客户端。");
    Log::Exception(std::current_exception());
    Application::Instance().Quit();
  }
}

}  // namespace Ovanta
