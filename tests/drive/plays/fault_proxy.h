/// Stands between the game and the server on the loopback address, and makes things go wrong.
#pragma once

#include <chrono>
#include <memory>
#include <vector>

namespace Drive {

class FaultProxy {
 public:
  explicit FaultProxy(int serverPort);
  ~FaultProxy();

  int Port() const;

  /// Closes the connections that are open now. New ones work.
  void Cut();
  /// The same in place of passing on the next request with that command number.
  void CutAt(int command);
  /// Answers the next request with that command number itself, with an error.
  void Refuse(int command);
  /// The faults that are still waiting for their request.
  int PendingFaults() const;

 private:
  class Relay;
  std::unique_ptr<Relay> _relay;

  // What the login plays look at.
 public:
  using TimePoint = std::chrono::steady_clock::time_point;
  /// When each request with that command number came from the game, refused ones too.
  std::vector<TimePoint> Arrivals(int command) const;

  // A server that is still there, and does not answer.
  /// The connections that are open now pass nothing on any more, either way, and stay open. New
  /// ones work.
  void Mute();
  /// The same in place of passing on the next request with that command number.
  void MuteAt(int command);
  /// Passes on the answer to the next request with that command number under another token.
  void Mistoken(int command);
};

}  // namespace Drive
