#include "server/net/listener.h"

#include <cerrno>
#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/lobby/lobby.h"
#include "server/log.h"
#include "server/rules.h"

namespace Ovanta::Server {
namespace {

/// A client logs in right after connecting, and tries again soon if it is refused. One that does
/// neither holds a place that others need.
constexpr auto kLoginTime = std::chrono::seconds(10);
/// Some 2,000 a second, so that a crowd of 500 is in within a third of a second, and a frame stays
/// short however many arrive while it is being served.
constexpr int kAcceptsPerFrame = 64;

int OpenSpare() { return open("/dev/null", O_RDONLY | O_CLOEXEC); }

}  // namespace

Listener::Listener(boost::asio::io_context& context, const boost::asio::ip::tcp::endpoint& address,
                   std::size_t mostConnections, std::size_t mostWaitingPerAddress,
                   std::size_t mostPerAddress, std::function<Connection::Clock::time_point()> clock)
    : _acceptor(context, address),
      _mostConnections(mostConnections),
      _mostWaitingPerAddress(mostWaitingPerAddress),
      _mostPerAddress(mostPerAddress),
      _clock(std::move(clock)),
      _spare(OpenSpare()) {
  _acceptor.non_blocking(true);
}

Listener::~Listener() {
  if (_spare >= 0) close(_spare);
}

void Listener::Step(Lobby& lobby) {
  const auto now = _clock();
  std::erase_if(_connections, [&](const std::shared_ptr<Connection>& connection) {
    connection->Step(now);
    if (now - connection->Asked() >= kLoginTime && !lobby.HasLoggedIn(*connection))
      connection->Close();
    if (!connection->IsOpen()) lobby.Forget(*connection);
    return !connection->IsOpen();
  });

  for (int i = 0; i < kAcceptsPerFrame; ++i) {
    boost::system::error_code error;
    auto socket = _acceptor.accept(error);
    if (error == boost::asio::error::would_block || error == boost::asio::error::try_again) return;
    if (error.value() == EMFILE || error.value() == ENFILE) {
      TurnAway();
      continue;
    }
    // Such as a client that has gone again before it was taken in.
    if (error) continue;
    // One that finds no room is closed at once, so that its client sees a failed connection rather
    // than wait in the system's queue for as long as the others stay.
    if (!HasRoom(lobby, socket)) {
      socket.close(error);
      continue;
    }
    _connections.push_back(std::make_shared<Connection>(
        std::move(socket), std::bind_front(&Lobby::Receive, &lobby), now));
    _connections.back()->Start();
  }
}

bool Listener::HasRoom(Lobby& lobby, const boost::asio::ip::tcp::socket& socket) {
  if (_connections.size() >= _mostConnections) {
    if (!_isFull) {
      _isFull = Log::Warn(
          fmt::format("The server is full, with {} connections: newcomers are turned away",
                      _connections.size()));
    }
    return false;
  }
  _isFull = false;
  boost::system::error_code gone;
  const auto peer = socket.remote_endpoint(gone);
  if (gone) return true;
  const std::string address = peer.address().to_string();
  std::size_t connected = 0;
  std::size_t waiting = 0;
  for (const auto& connection : _connections) {
    if (connection->Address() != address) continue;
    ++connected;
    waiting += !lobby.HasLoggedIn(*connection);
  }
  // Each address is warned of once for each limit, once the log has had room for the line.
  const auto warnOnce = [&address](std::set<std::string>& warned, std::size_t count,
                                   std::string_view what) {
    if (warned.contains(address)) return;
    if (Log::Warn(fmt::format("{} has {} {}, as many as one address may have: more from it are "
                              "turned away",
                              address, count, what))) {
      warned.insert(address);
    }
  };
  if (connected >= _mostPerAddress) {
    warnOnce(_fullAddresses, connected, "connections");
    return false;
  }
  if (waiting >= _mostWaitingPerAddress) {
    warnOnce(_waitingAddresses, waiting, "connections waiting to log in");
    return false;
  }
  return true;
}

void Listener::TurnAway() {
  if (_spare >= 0) close(_spare);
  const int socket = ::accept(_acceptor.native_handle(), nullptr, nullptr);
  if (socket >= 0) close(socket);
  _spare = OpenSpare();
}

void Listener::NewTurn() {
  for (const auto& connection : _connections) connection->NewTurn();
}

}  // namespace Ovanta::Server
