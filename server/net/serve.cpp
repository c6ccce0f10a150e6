#include "server/net/serve.h"

#include <chrono>

#include <boost/asio/executor_work_guard.hpp>
#include <fmt/core.h>

#include "server/lobby/lobby.h"
#include "server/log.h"
#include "server/net/listener.h"
#include "server/rules.h"

namespace Ovanta::Server {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr Clock::duration kFrame = Clock::duration(1s) / kFramesPerSecond;
/// A short delay is made up for with frames that follow at once. Beyond this, such as after a
/// suspend or while the seasons take longer than a frame to step, that time is lost for good.
constexpr Clock::duration kMostBehind = 1s;

}  // namespace

void Serve(boost::asio::io_context& context, Listener& listener, Lobby& lobby) {
  Serve(context, [&] {
    listener.Step(lobby);
    lobby.Step();
    // One sync for all the frame's changes to the accounts, before the answers that tell of them.
    lobby.Commit();
  });
}

void Serve(boost::asio::io_context& context, const std::function<void()>& step) {
  // The listener polls for clients, so without this the context could run out of work and stop.
  const auto work = boost::asio::make_work_guard(context);
  // Frames that came too late to be made up for, since the loop last had time to wait. One is a
  // suspend; a second of them, an overload.
  int lateFrames = 0;
  auto started = Clock::now();
  for (auto due = started; !context.stopped();) {
    // The whole of the last frame: its step, and the sockets served after it.
    const auto frameStart = Clock::now();
    const auto lastFrame = frameStart - started;
    started = frameStart;
    step();

    const auto now = Clock::now();
    due += kFrame;
    if (due > now) {
      lateFrames = 0;
      // Handlers run one at a time, each connection's in turn, until the next frame is due.
      context.run_until(due);
      continue;
    }
    if (due < now - kMostBehind) {
      due = now - kMostBehind;
      if (++lateFrames == kFramesPerSecond) {
        Log::Warn(
            fmt::format("The seasons fall behind: a frame takes {} ms, longer than its {} ms",
                        std::chrono::duration_cast<std::chrono::milliseconds>(lastFrame).count(),
                        std::chrono::duration_cast<std::chrono::milliseconds>(kFrame).count()));
      }
    }
    // However late the frame, whatever has come in gets its turn, each connection's few frames,
    // and so do the signals: an overloaded server slows its seasons only.
    context.poll();
  }
}

}  // namespace Ovanta::Server
