/// One client's socket: cuts what arrives into frames, queues what leaves, and keeps the heartbeat.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>

#include <boost/asio/ip/tcp.hpp>

#include "server/net/wire.h"

namespace Ovanta::Server {

class Connection final : public IPeer, public std::enable_shared_from_this<Connection> {
 public:
  /// Gets every frame but the heartbeat's. It is not called once the connection is closed.
  using Receiver = std::function<void(IPeer& from, Command command, std::string_view body)>;
  /// The sockets' rules go by this clock, never by the seasons' frames, which an overloaded server
  /// makes longer.
  using Clock = std::chrono::steady_clock;

  Connection(boost::asio::ip::tcp::socket socket, Receiver receiver,
             Clock::time_point now = Clock::now());

  void Start() { ReadLength(); }
  /// Call once a frame. Pings a client that is quiet, drops one that stays so, and starts a turn.
  void Step(Clock::time_point now);
  /// Lets the connection be served a few more frames. Those beyond wait in the socket, so that a
  /// client that sends as fast as it can slows down itself and nobody else.
  void NewTurn();
  /// When the connection was opened or its latest request came, whichever is later: a client on a
  /// slow link takes seconds for each of those that lead to its login, and one whose login is
  /// refused may try again without being dropped in between. The heartbeat is no request.
  Clock::time_point Asked() const { return _asked; }
  bool IsOpen() const { return _socket.is_open(); }

  void Send(Frame frame) override;
  void Close() override;
  const std::string& Address() const override { return _address; }

 private:
  /// A completion handler that closes the connection on an error, and otherwise goes on to `next`.
  auto Then(void (Connection::*next)());
  void ReadLength();
  void ReadRest();
  void Deliver();
  void Write();
  void Written();

  boost::asio::ip::tcp::socket _socket;
  std::string _address;
  Receiver _receiver;
  std::string _incoming;
  std::deque<Frame> _outgoing;
  std::size_t _queuedBytes = 0;
  /// As of the latest frame, which is soon enough for rules of seconds.
  Clock::time_point _now;
  Clock::time_point _heard;
  Clock::time_point _pinged;
  Clock::time_point _asked;
  int _turnLeft = 0;
  bool _isResting = false;  ///< Its turn is over, and nothing is being read.
};

}  // namespace Ovanta::Server
