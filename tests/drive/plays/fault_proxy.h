/// Stands between the game and the server on the loopback address, and makes things go wrong.
#pragma once

#include <memory>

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

  // A server that is still there, and does not answer.
 public:
  /// The connections that are open now pass nothing on any more, either way, and stay open. New
  /// ones work.
  void Mute();
  /// The same in place of passing on the next request with that command number.
  void MuteAt(int command);
  /// Passes on the answer to the next request with that command number under another token.
  void Mistoken(int command);
};

}  // namespace Drive
