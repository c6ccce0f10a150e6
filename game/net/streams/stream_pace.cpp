/*
 * Compares each frame's arrival with its moment in the season, and takes the growth of that
 * difference since its minimum as the lag.
 */
#include "game/net/streams/stream_pace.h"

#include <algorithm>

#include "engine/core/time.h"

namespace Ovanta::Network::Client {

void StreamPace::OnFrame(int frame) {
  const double now = Engine::Time::Seconds();
  const double offset = now - static_cast<double>(frame) / Config::kWorldFramesPerSecond;
  // A stream that starts again, in a new season, is judged anew.
  if (!_isStreaming || frame < _lastFrame) {
    _isStreaming = true;
    _leastOffset = offset;
  }
  // Offsets of 100, 99.8 and 103 seconds leave a least of 99.8 and a lag of 3.2.
  _leastOffset = std::min(_leastOffset, offset);
  _lastOffset = offset;
  _lastFrame = frame;
  _lastArrival = now;
}

double StreamPace::Lag() const { return _isStreaming ? _lastOffset - _leastOffset : 0; }

bool StreamPace::IsFallingBehind() const {
  return _isStreaming && Engine::Time::Seconds() - _lastArrival <= 1 && Lag() >= kMostLagSeconds;
}

}  // namespace Ovanta::Network::Client
