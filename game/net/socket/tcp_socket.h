/// Asynchronous TCP. Any thread may start an operation; every completion runs on the one network
/// thread, and never inside the call that started it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/net/socket/socket_operation.h"

namespace Ovanta::Network::Socket {

/// Closes itself when its last owner lets go.
class TcpSocket {
 public:
  /// Starts connecting to a literal IPv4 address; it throws for any other text, and for a bad port.
  /// `done` gets the socket, or null when it failed.
  static std::shared_ptr<TcpSocket> Connect(const std::string& ip, int port,
                                            std::function<void(std::shared_ptr<TcpSocket>)> done);

  virtual ~TcpSocket() = default;

  /// At most one at a time. The end of the stream fails it.
  virtual void ReceiveAsync(std::unique_ptr<SocketOperation> operation) = 0;
  /// The whole window goes out, after those of the earlier sends.
  virtual void SendAsync(std::unique_ptr<SocketOperation> operation) = 0;
  /// Fails the receive that is waiting, and lets the sends go on.
  virtual void CancelReceive() = 0;
  /// Fails the operations in flight, and all later ones.
  virtual void Close() = 0;
};

/// Closes itself when its last owner lets go.
class TcpListener {
 public:
  /// Accepts connections until it is closed. Throws when it cannot listen there.
  static std::shared_ptr<TcpListener> Listen(
      const std::string& ip, int port, std::function<void(std::shared_ptr<TcpSocket>)> accepted);

  virtual ~TcpListener() = default;

  /// Tells which port was chosen for port 0.
  virtual int Port() const = 0;
  /// Throws `std::system_error`.
  virtual void Close() = 0;
};

}  // namespace Ovanta::Network::Socket
