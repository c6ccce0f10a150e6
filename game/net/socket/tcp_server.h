/// The listening side: each connection that it accepts becomes a session of its factory.
#pragma once

#include <memory>
#include <string>

#include "game/net/session/session.h"
#include "game/net/socket/completion_gate.h"
#include "game/net/socket/tcp_socket.h"

namespace Ovanta::Network::Socket {

enum class SocketEventType { Accept = 0 };

struct SocketEvent {
  SocketEventType type = SocketEventType::Accept;
  std::shared_ptr<TcpSocket> socket;
};

class TcpServer final {
 public:
  explicit TcpServer(std::shared_ptr<Session::ISessionFactory> factory)
      : _factory(std::move(factory)) {}
  ~TcpServer() { Close(); }

  /// Throws when it cannot listen there.
  void Start(const std::string& ip, int port);
  /// Makes the session of the oldest waiting connection, if there is one.
  void Dispatch();
  void Update() { Dispatch(); }
  /// Ends the factory's sessions, the accepting, and the connections that still wait.
  void Close();

  /// 0 while it does not listen.
  int Port() const { return _listener ? _listener->Port() : 0; }
  int WaitingCount() const { return _eventQueue.Count(); }

 private:
  std::shared_ptr<Session::ISessionFactory> _factory;
  ConcurrentQueue<SocketEvent> _eventQueue;
  std::shared_ptr<TcpListener> _listener;
  std::optional<CompletionGate> _gate;
};

}  // namespace Ovanta::Network::Socket
