/*
 * Holds the frame's figures and two clocks that can be set by hand. `BeginFrame` replaces the
 * figures and moves on whichever clock has been set, while one that has not been is read from the
 * system. `Reset` undoes both. The set clocks are atomic because any thread may read them; the
 * frame's figures are plain variables.
 */
#include "engine/core/time.h"

#include <atomic>

namespace Engine::Time {
namespace {

using Clock = std::chrono::system_clock;
using Steady = std::chrono::steady_clock;

// The smallest time point means "not set", so setting a clock to it hands the clock back to the
// system.
constexpr Clock::time_point kUnset = Clock::time_point::min();
constexpr Steady::time_point kSteadyUnset = Steady::time_point::min();

struct Frame {
  float deltaTime = 0;
  // A double, because a float beyond 524288 moves in steps of 1/16, and adding a frame of 1/60
  // would no longer change it.
  double seconds = 0;
  std::int64_t count = 0;
} frame;

std::atomic<Clock::time_point> setClock = kUnset;
std::atomic<Steady::time_point> setSteady = kSteadyUnset;

/// Moves a clock that was set on by the frame's length.
template <class C>
void Advance(std::atomic<typename C::time_point>& clock, typename C::time_point unset,
             float seconds) {
  if (const typename C::time_point now = clock; now != unset) {
    // Clocks count whole ticks, so the length is rounded to the nearest one rather than cut off.
    clock = now + std::chrono::round<typename C::duration>(std::chrono::duration<double>(seconds));
  }
}

}  // namespace

float DeltaTime() { return frame.deltaTime; }

double Seconds() { return frame.seconds; }

std::int64_t FrameCount() { return frame.count; }

Clock::time_point Now() {
  const Clock::time_point now = setClock;
  return now == kUnset ? Clock::now() : now;
}

void SetNow(Clock::time_point now) { setClock = now; }

Steady::time_point SteadyNow() {
  const Steady::time_point now = setSteady;
  return now == kSteadyUnset ? Steady::now() : now;
}

void SetSteadyNow(Steady::time_point now) { setSteady = now; }

void BeginFrame(float seconds) {
  // The new value is built in full from the old sums before it replaces them.
  frame = {seconds, frame.seconds + seconds, frame.count + 1};
  Advance<Clock>(setClock, kUnset, seconds);
  Advance<Steady>(setSteady, kSteadyUnset, seconds);
}

void Reset() {
  frame = {};
  setClock = kUnset;
  setSteady = kSteadyUnset;
}

}  // namespace Engine::Time
