/*
 * Wraps handlers in scheduled steps, which return false to be dropped once the handler is orphaned
 * or the timer has run.
 */
#include "engine/core/streams.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Engine {

Disposable Every(Phase phase, Handler<> handler) {
  return Schedule(phase, [handler] {
    handler();
    return !handler.IsOrphaned();
  });
}

Disposable Interval(float seconds, Handler<> handler) {
  return Schedule(Phase::Streams, [seconds, handler, due = Time::Seconds() + seconds]() mutable {
    if (Time::HasReached(due)) {
      // Missed periods are not made up: with a period of 0.1, due at 1.0 and called at 1.5, it is
      // next due at 1.5. Set before the call, so it holds even if the handler throws.
      due = std::max(due + seconds, Time::Seconds());
      handler();
    }
    return !handler.IsOrphaned();
  });
}

Disposable Timer(float seconds, Handler<> handler) {
  return Schedule(Phase::Streams, [handler, due = Time::Seconds() + seconds] {
    if (!Time::HasReached(due)) return !handler.IsOrphaned();
    // A throw must not skip the `return false`, or `RunPhase` would keep the timer and run it
    // again.
    Log::Guarded(handler);
    return false;
  });
}

}  // namespace Engine
