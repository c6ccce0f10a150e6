/// How far the world's frames have fallen behind the server that makes them. Over a link slower
/// than the stream each frame comes later than the one before it, even at nine tenths of the
/// stream's rate, until the server gives up on the player or an answer stuck behind the frames
/// comes too late; the player is then told that the connection is too slow, rather than only that
/// it was lost. Frames that the server never sends leave a gap in the numbers and no lag.
#pragma once

#include "game/core/numbers/world_pace.h"

namespace Ovanta::Network::Client {

class StreamPace {
 public:
  /// Lag beyond this is the link's; it is longer than any stall of the game's own frames.
  static constexpr double kMostLagSeconds = 3;

  /// A frame of the stream with that number has come, at this moment of frame time.
  void OnFrame(int frame);
  /// Frames still come, a second apart at most, and the latest came at least `kMostLagSeconds`
  /// later in the season's time than the stream's earliest one. A stream that stops, or a server
  /// that falls silent, is not behind.
  bool IsFallingBehind() const;
  /// How much later the latest frame came than the stream's earliest would have had it, in seconds.
  double Lag() const;

 private:
  bool _isStreaming = false;
  int _lastFrame = 0;
  double _lastArrival = 0;
  /// Arrival less the frame's moment in the season: the least so far, and the latest.
  double _leastOffset = 0;
  double _lastOffset = 0;
};

}  // namespace Ovanta::Network::Client
