/*
 * Queues accepted sockets on the network thread and makes them into sessions one per Dispatch, on
 * the caller's thread.
 */
#include "game/net/socket/tcp_server.h"

#include <utility>

#include "game/core/logging/flog.h"

namespace Ovanta::Network::Socket {

void TcpServer::Start(const std::string& ip, int port) {
  const auto onAccept = [this](std::shared_ptr<TcpSocket> socket) {
    _eventQueue.Enqueue({SocketEventType::Accept, std::move(socket)});
  };
  _listener = TcpListener::Listen(ip, port, _gate.emplace().Guard(onAccept));
}

void TcpServer::Dispatch() {
  if (const auto event = _eventQueue.TryDequeue()) {
    _factory->Create()->Attach(event->socket, /*isShared=*/false);
  }
}

void TcpServer::Close() {
  // Goes first: it waits for an accept callback that is running, and none can queue a socket after
  // the Clear.
  _gate.reset();
  _eventQueue.Clear();
  const auto listener = std::exchange(_listener, nullptr);
  try {
    // If this throws, releasing the local `listener` still closes it.
    for (const auto& session : _factory->GetSessions()) session->Close();
    if (listener) listener->Close();
  } catch (const std::exception& error) {
    Util::FLog::I("[Error when close]{}", error.what());
  }
}

}  // namespace Ovanta::Network::Socket
