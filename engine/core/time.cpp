#include "engine/core/time.h"

#include <atomic>

namespace Engine::Time {
namespace {

using Clock = std::chrono::system_clock;

constexpr Clock::time_point kUnset = Clock::time_point::min();

struct Frame {
  float deltaTime = 0;
  double seconds = 0;
  std::int64_t count = 0;
} frame;

std::atomic<Clock::time_point> setClock = kUnset;

}  // namespace

float DeltaTime() { return frame.deltaTime; }

double Seconds() { return frame.seconds; }

std::int64_t FrameCount() { return frame.count; }

Clock::time_point Now() {
  const Clock::time_point now = setClock;
  return now == kUnset ? Clock::now() : now;
}

void SetNow(Clock::time_point now) { setClock = now; }

void BeginFrame(float seconds) {
  frame = {seconds, frame.seconds + seconds, frame.count + 1};
  if (const Clock::time_point now = setClock; now != kUnset) {
    setClock = now + std::chrono::round<Clock::duration>(std::chrono::duration<double>(seconds));
  }
}

void Reset() {
  frame = {};
  setClock = kUnset;
}

}  // namespace Engine::Time
