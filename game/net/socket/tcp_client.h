/// One outgoing connection, whose outcome its owner pumps on the main thread.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "game/net/session/session.h"
#include "game/net/socket/client_event.h"
#include "game/net/socket/completion_gate.h"
#include "game/net/socket/concurrent_queue.h"

namespace Ovanta::Network::Socket {

class TcpClient final : public Trackable {
 public:
  explicit TcpClient(std::shared_ptr<Session::ISessionFactory> factory)
      : _factory(std::move(factory)) {}
  ~TcpClient() override { Close(); }

  /// An address that is no literal IPv4 address is logged, and gives no event at all.
  void Open(std::string ip, int port);
  /// Raises `OnEvent` with the oldest event, if there is one.
  void Dispatch();
  void Update() { Dispatch(); }
  /// Also gives up a connect that is under way. The client cannot be opened again.
  void Close();

  bool IsConnected() const;
  /// Null without a session. Throws `std::bad_cast` when it is no `T`.
  template <class T>
  std::shared_ptr<T> GetSession() const {
    const std::scoped_lock lock(_mutex);
    return Session::SessionCast<T>(_session);
  }

  const std::string& Ip() const { return _ip; }
  int Port() const { return _port; }

  Event<ClientEvent> OnEvent;

 private:
  void Connect();
  /// On the network thread.
  void ProcessConnect(std::shared_ptr<TcpSocket> connected);
  void OnSessionDroped(Session::ISession& session);

  std::shared_ptr<Session::ISessionFactory> _factory;
  std::string _ip;
  int _port = 0;
  std::shared_ptr<TcpSocket> _socket;
  ConcurrentQueue<ClientEvent> _eventQueue;
  mutable std::mutex _mutex;  ///< Guards `_session`.
  std::shared_ptr<Session::ISession> _session;
  CompletionGate _gate;
};

}  // namespace Ovanta::Network::Socket
