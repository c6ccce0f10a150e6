/*
 * Plays a script file against the running game and turns the outcome into the exit status.
 */
#include "app/client.h"
#include "engine/core/application.h"
#include "engine/system/files.h"
#include "engine/tasks/waits.h"
#include "tests/drive/driver/script.h"

namespace {

using namespace Engine;

Task<bool> PlayAndQuit(std::string script, Window* window) {
  co_await Yield();
  const bool succeeded = co_await Drive::PlayScript(script, window);
  Application::Instance().Quit();
  co_return succeeded;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace Ovanta::App;
  const Program program{"ovanta-drive", "Runs the game and plays it by a script.", "SCRIPT"};
  return RunProgram(program, argc, argv, [](const Options& options) {
    const std::string script = ReadFile(options.operand);
    Client client(options);
    // The client is declared first, so it outlives the task that holds its window.
    const Task<bool> play = PlayAndQuit(script, &client.GetWindow());
    client.Run();
    // A quit from elsewhere leaves the task without a result to read.
    if (!play.IsDone()) throw std::runtime_error("The game quit before the script's end");
    return play.Result() ? 0 : 1;
  });
}
