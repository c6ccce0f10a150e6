/// How well the world's frames keep up with the clock. Over a link slower than the stream they
/// come at the link's pace, further and further behind, until the server gives up on the player or
/// an answer stuck behind them comes too late; the player is then told that the connection is too
/// slow, rather than only that it was lost.
#pragma once

#include <deque>

namespace Ovanta::Network::Client {

class StreamPace {
 public:
  /// The server's pace.
  static constexpr int kFramesPerSecond = 30;
  /// The span over which the pace is judged, longer than any stall of the game's own frames.
  static constexpr double kSpanSeconds = 5;
  /// Below this share of the server's pace the stream falls behind.
  static constexpr double kLeastShare = 0.8;

  /// A frame of the stream with that number has come, at this moment of frame time.
  void OnFrame(int frame);
  /// Frames still come, a second apart at most, but over the whole span they covered less than
  /// `kLeastShare` of it. A stream that stops, or a server that falls silent, is not behind.
  bool IsFallingBehind() const;
  /// What share of the server's pace the latest span had; 1 without a whole span.
  double Share() const;

 private:
  struct Arrival {
    double time;
    int frame;
  };

  std::deque<Arrival> _arrivals;  ///< Those of the latest span, and the one before it.
};

}  // namespace Ovanta::Network::Client
