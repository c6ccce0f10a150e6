#include "engine/platform/main_loop.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/runtime.h"
#include "engine/platform/window.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

/// After a stall, such as a suspended machine, the game goes on from where it was.
constexpr float kLongestFrame = 1.0F / 3;

std::atomic<bool> quitSignalled = false;

Clock::duration FramePeriod() {
  return Clock::duration(std::chrono::seconds(1)) /
         std::max(Application::Instance().targetFrameRate, 1);
}

}  // namespace

Disposable CatchQuitSignals() {
  struct sigaction action{};
  action.sa_handler = [](int) { quitSignalled = true; };
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  for (const int number : {SIGINT, SIGTERM}) sigaction(number, &action, nullptr);
  return Disposable([] {
    for (const int number : {SIGINT, SIGTERM}) std::signal(number, SIG_DFL);
  });
}

void RunMainLoop(Runtime& runtime, Window& window) {
  Application& application = Application::Instance();
  Clock::time_point due = Clock::now();
  Clock::time_point previous = due - FramePeriod();
  while (!application.IsQuitRequested()) {
    std::this_thread::sleep_until(due);
    const Clock::time_point now = Clock::now();
    const std::chrono::duration<float> elapsed = now - std::exchange(previous, now);

    if (quitSignalled.exchange(false)) application.Quit();
    window.PumpEvents();
    runtime.Step(std::min(elapsed.count(), kLongestFrame));
    window.Present();

    // A slow frame is not made up for by a burst of quick ones.
    due = std::max(due + FramePeriod(), Clock::now());
  }
}

}  // namespace Engine
