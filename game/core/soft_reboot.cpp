#include "engine/core/application.h"
#include "game/core/game.h"
#include "game/core/global_events.h"
#include "toolkit/fsm/procedure_state_machine.h"

namespace Ovanta {

Task<> Game::SoftReboot([[maybe_unused]] std::string msg) {
  try {
    EventSystem::Invoke(*Events(), Events::GlobalEvents::Keys::OnSoftReboot);
    Context().Clean(CleanFlag::All);
    GameProcedureController().Jump(GameProcedure::Login);
  } catch (...) {
    Log::Error("软重启发生错误，退出客户端。");
    Log::Exception(std::current_exception());
    Application::Instance().Quit();
  }
  co_return;
}

}  // namespace Ovanta
