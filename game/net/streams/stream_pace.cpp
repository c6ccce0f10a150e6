#include "game/net/streams/stream_pace.h"

#include "engine/core/time.h"

namespace Ovanta::Network::Client {

void StreamPace::OnFrame(int frame) {
  const double now = Engine::Time::Seconds();
  // A stream that starts again, in a new season, starts the count again.
  if (!_arrivals.empty() && frame < _arrivals.back().frame) _arrivals.clear();
  _arrivals.push_back({now, frame});
  while (_arrivals.size() > 2 && now - _arrivals[1].time >= kSpanSeconds) _arrivals.pop_front();
}

double StreamPace::Share() const {
  if (_arrivals.size() < 2) return 1;
  const Arrival& first = _arrivals.front();
  const Arrival& last = _arrivals.back();
  const double span = last.time - first.time;
  if (span < kSpanSeconds) return 1;
  return (last.frame - first.frame) / (span * kFramesPerSecond);
}

bool StreamPace::IsFallingBehind() const {
  return !_arrivals.empty() && Engine::Time::Seconds() - _arrivals.back().time <= 1 &&
         Share() < kLeastShare;
}

}  // namespace Ovanta::Network::Client
