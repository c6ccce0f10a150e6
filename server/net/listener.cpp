#include "server/net/listener.h"

#include <functional>

#include "server/lobby/lobby.h"
#include "server/rules.h"

namespace Ovanta::Server {
namespace {

/// A client logs in right after connecting. One that does not holds a place that others need.
constexpr int kLoginFrames = 10 * kFramesPerSecond;

}  // namespace

Listener::Listener(boost::asio::io_context& context, const boost::asio::ip::tcp::endpoint& address,
                   std::size_t mostConnections)
    : _acceptor(context, address), _mostConnections(mostConnections) {
  _acceptor.non_blocking(true);
}

void Listener::Step(Lobby& lobby) {
  std::erase_if(_connections, [&](const std::shared_ptr<Connection>& connection) {
    connection->Step();
    if (connection->Age() >= kLoginFrames && !lobby.HasLoggedIn(*connection)) connection->Close();
    if (!connection->IsOpen()) lobby.Forget(*connection);
    return !connection->IsOpen();
  });

  for (;;) {
    boost::system::error_code error;
    auto socket = _acceptor.accept(error);
    if (error) return;
    // One that finds no room is closed at once, so that its client sees a failed connection rather
    // than wait in the system's queue for as long as the others stay.
    if (_connections.size() >= _mostConnections) {
      socket.close(error);
      continue;
    }
    _connections.push_back(
        std::make_shared<Connection>(std::move(socket), std::bind_front(&Lobby::Receive, &lobby)));
    _connections.back()->Start();
  }
}

void Listener::NewTurn() {
  for (const auto& connection : _connections) connection->NewTurn();
}

}  // namespace Ovanta::Server
