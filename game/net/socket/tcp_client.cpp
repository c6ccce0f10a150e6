/*
 * Opens one connection and turns its outcome into queued events, which Dispatch raises one per
 * call. ProcessConnect makes the session on the network thread and publishes it under the mutex.
 */
#include "game/net/socket/tcp_client.h"

#include <utility>

#include "engine/core/log.h"
#include "game/net/socket/tcp_socket.h"

namespace Ovanta::Network::Socket {

using Session::ISession;

void TcpClient::Open(std::string ip, int port) {
  _ip = std::move(ip);
  _port = port;
  Log::Guarded([this] { Connect(); });
}

void TcpClient::Dispatch() {
  if (const auto event = _eventQueue.TryDequeue()) OnEvent(*event);
}

void TcpClient::Close() {
  // Shut before the session is taken, so that no ProcessConnect can store another one afterwards.
  _gate.Shut();
  std::unique_lock lock(_mutex);
  const auto session = std::exchange(_session, nullptr);
  // The session is closed without the lock, since its dispose handlers may call IsConnected, which
  // takes it.
  lock.unlock();
  if (session) session->Close();
  _socket = nullptr;
}

bool TcpClient::IsConnected() const {
  const std::scoped_lock lock(_mutex);
  return _session && _session->IsConnected();
}

void TcpClient::Connect() {
  _socket = TcpSocket::Connect(_ip, _port, _gate.Guard([this](std::shared_ptr<TcpSocket> socket) {
    ProcessConnect(std::move(socket));
  }));
}

void TcpClient::ProcessConnect(std::shared_ptr<TcpSocket> connected) {
  if (!connected) return _eventQueue.Enqueue({ClientEventType::ConnectFailed});
  const std::shared_ptr<ISession> session = _factory->Create();
  // Before it is attached: from then on the main thread may close it.
  session->OnDisposeEvent.Add({this, &TcpClient::OnSessionDroped});
  session->Attach(std::move(connected), /*isShared=*/false);
  const std::scoped_lock lock(_mutex);
  _session = session;
  // Queued after `_session` is set, so a handler of ConnectSuccess finds the session.
  _eventQueue.Enqueue({ClientEventType::ConnectSuccess});
}

void TcpClient::OnSessionDroped(ISession&) {
  _eventQueue.Enqueue({ClientEventType::ConnectDropped});
}

}  // namespace Ovanta::Network::Socket
