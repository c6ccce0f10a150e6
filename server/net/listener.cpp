#include "server/net/listener.h"

#include <functional>

#include "server/lobby/lobby.h"

namespace Ovanta::Server {
namespace {

/// Any more wait in the system's queue.
constexpr std::size_t kMostConnections = 128;

}  // namespace

Listener::Listener(boost::asio::io_context& context, const boost::asio::ip::tcp::endpoint& address)
    : _acceptor(context, address) {
  _acceptor.non_blocking(true);
}

void Listener::Step(Lobby& lobby) {
  std::erase_if(_connections, [&](const std::shared_ptr<Connection>& connection) {
    connection->Step();
    if (!connection->IsOpen()) lobby.Forget(*connection);
    return !connection->IsOpen();
  });

  while (_connections.size() < kMostConnections) {
    boost::system::error_code error;
    auto socket = _acceptor.accept(error);
    if (error) return;
    _connections.push_back(
        std::make_shared<Connection>(std::move(socket), std::bind_front(&Lobby::Receive, &lobby)));
    _connections.back()->Start();
  }
}

}  // namespace Ovanta::Server
