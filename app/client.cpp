/*
 * Brings the whole game up in the constructor and then hands control to the main loop. The steps
 * build on each other: the asset folder is checked before anything is written to disk, the log and
 * data folder come next, and the window, sound and scene come last. A step that throws ends the
 * construction, so Run and GetWindow only ever meet a client whose window exists.
 */
#include "app/client.h"

#include "engine/assets/resources.h"
#include "engine/audio/audio_output.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/platform/main_loop.h"
#include "engine/scene/scene.h"
#include "engine/system/data_folder.h"
#include "game/game_types.h"

namespace Ovanta::App {

using namespace Engine;

// The signals are caught first and released last, because _signals is the first member and members
// are destroyed in reverse order.
Client::Client(const Options& options, bool stopsNameLookups) : _signals(CatchQuitSignals()) {
  if (!std::filesystem::is_directory(Resources::Folder())) {
    throw std::runtime_error("The asset folder " + Resources::Folder().string() + " is missing");
  }
  const auto dataFolder = options.dataFolder ? *options.dataFolder : DataFolder::Default();
  // The log opens first, so that its file holds what the folder's opening has to say.
  std::filesystem::create_directories(dataFolder);
  const auto logFile = dataFolder / "ovanta.log";
  try {
    Log::OpenFile(logFile);
  } catch (const std::exception& error) {
    // A folder that takes no new file, as a read-only one, still plays.
    Log::Warning("The log cannot be written to {}, and goes to the terminal alone: {}",
                 logFile.string(), error.what());
  }
  DataFolder::Open(dataFolder);
  if (EnvironmentSetting("OVANTA_CENSOR_HOST") && !stopsNameLookups) {
    Log::Warning(
        "The web library here looks names up in the thread that asks, so a nickname check whose "
        "name server does not answer holds the game still until the lookup gives up");
  }

  RegisterGameTypes();
  // The optional stays empty until here, so an error in the folders above is reported without a
  // window having opened.
  _window.emplace(WindowOptions{.title = "Ovanta", .size = options.size});
  AudioOutput::Open();
  Scene::Instance().LoadNow(options.scene);
}

void Client::Run() {
  RunMainLoop(_runtime, *_window);
  // Runs once the loop has returned, while the window and the runtime still exist.
  Application::Instance().NotifyQuit();
}

}  // namespace Ovanta::App
