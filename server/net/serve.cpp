#include "server/net/serve.h"

#include <algorithm>
#include <chrono>

#include <boost/asio/executor_work_guard.hpp>

#include "server/lobby/lobby.h"
#include "server/net/listener.h"
#include "server/rules.h"

namespace Ovanta::Server {

void Serve(boost::asio::io_context& context, Listener& listener, Lobby& lobby) {
  using namespace std::chrono_literals;
  using Clock = std::chrono::steady_clock;
  // The listener polls for clients, so without this the context could run out of work and stop.
  const auto work = boost::asio::make_work_guard(context);
  for (auto due = Clock::now(); !context.stopped();) {
    listener.Step(lobby);
    lobby.Step();
    // One sync for all the frame's changes to the accounts, before the answers that tell of them.
    lobby.Commit();
    // A short delay is made up for. After a long one, such as a suspend, the seasons just go on.
    due = std::max(due + Clock::duration(1s) / kFramesPerSecond, Clock::now() - 1s);
    // Handlers run one at a time, each connection's in turn, until the next frame is due.
    context.run_until(due);
  }
}

}  // namespace Ovanta::Server
