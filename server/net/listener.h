/// Accepts clients and joins them to the lobby. Everything runs on the one thread that runs the
/// context, which must not be run again once the listener is gone.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include "server/net/connection.h"

namespace Ovanta::Server {

class Lobby;

class Listener {
 public:
  static constexpr std::size_t kDefaultMostConnections = 1024;
  /// Far more than a house behind one router opens at once, or a LAN party before its players are
  /// in; few enough that one address cannot keep the others out by never logging in.
  static constexpr std::size_t kDefaultMostWaitingPerAddress = 16;
  /// A LAN party has one address a player, and a house behind one router a few; a script at one
  /// address, logged in or not, leaves the other places to everyone else.
  static constexpr std::size_t kDefaultMostPerAddress = 64;

  /// Throws `boost::system::system_error` when the address cannot be had.
  Listener(boost::asio::io_context& context, const boost::asio::ip::tcp::endpoint& address,
           std::size_t mostConnections = kDefaultMostConnections,
           std::size_t mostWaitingPerAddress = kDefaultMostWaitingPerAddress,
           std::size_t mostPerAddress = kDefaultMostPerAddress,
           std::function<Connection::Clock::time_point()> clock = Connection::Clock::now);
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  ~Listener();

  int Port() const { return _acceptor.local_endpoint().port(); }

  /// Call once a frame. Takes in a few of the clients that wait, and lets go of those that have
  /// gone, those that are too many and those that never log in.
  void Step(Lobby& lobby);
  /// Gives every connection a new turn without a frame passing.
  void NewTurn();

 private:
  /// Closes the next waiting client at once, when there is no descriptor to take it in with.
  void TurnAway();
  /// Whether there is a place for the client, which is warned of once for each address that has
  /// as many connections, or as many waiting to log in, as it may, and once each time that the
  /// server is full. A warning that the log's budget left out is given again by the next client
  /// turned away for it.
  bool HasRoom(Lobby& lobby, const boost::asio::ip::tcp::socket& socket);

  boost::asio::ip::tcp::acceptor _acceptor;
  std::size_t _mostConnections;
  std::size_t _mostWaitingPerAddress;
  std::size_t _mostPerAddress;
  std::set<std::string> _fullAddresses;
  std::set<std::string> _waitingAddresses;
  bool _isFull = false;
  std::function<Connection::Clock::time_point()> _clock;
  /// Held so that one can be freed to turn a client away when the descriptors have run out.
  int _spare;
  std::vector<std::shared_ptr<Connection>> _connections;
};

}  // namespace Ovanta::Server
