/// Accepts clients and joins them to the lobby. Everything runs on the one thread that runs the
/// context, which must not be run again once the listener is gone.
#pragma once

#include <memory>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include "server/net/connection.h"

namespace Ovanta::Server {

class Lobby;

class Listener {
 public:
  /// Throws `boost::system::system_error` when the address cannot be had.
  Listener(boost::asio::io_context& context, const boost::asio::ip::tcp::endpoint& address);
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  int Port() const { return _acceptor.local_endpoint().port(); }

  /// Call once a frame. Takes in the clients that wait, and lets go of those that have gone.
  void Step(Lobby& lobby);

 private:
  boost::asio::ip::tcp::acceptor _acceptor;
  std::vector<std::shared_ptr<Connection>> _connections;
};

}  // namespace Ovanta::Server
