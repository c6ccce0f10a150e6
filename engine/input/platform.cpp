/*
 * Reads SDL's platform name when the `Running` service is made and keeps the result there, where
 * `SetRunningPlatform` can replace it; names other than Android and iOS count as desktop.
 */
#include "engine/input/platform.h"

#include <string_view>

#include <SDL_platform.h>

#include "engine/core/service.h"

namespace Engine {
namespace {

Platform Detect() {
  const std::string_view name = SDL_GetPlatform();
  if (name == "Android") return Platform::Android;
  return name == "iOS" ? Platform::Ios : Platform::Desktop;
}

struct Running {
  Platform platform = Detect();
};

}  // namespace

Platform RunningPlatform() { return Service<Running>().platform; }

void SetRunningPlatform(Platform platform) { Service<Running>().platform = platform; }

}  // namespace Engine
