/*
 * Passes pause and quit notices to the scene, then to the game's handlers.
 */
#include "engine/core/application.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace Engine {

void Application::NotifyPause(bool paused) {
  Scene::Instance().NotifyPause(paused);
  Log::Guarded([&] { OnPause(paused); });
}

void Application::NotifyQuit() {
  // Set before anyone is told, so a nested call returns here.
  if (std::exchange(_quitting, true)) return;
  Scene::Instance().NotifyQuit();
  Log::Guarded(OnQuit);
}

}  // namespace Engine
