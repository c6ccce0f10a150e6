/// The game's one connection, as the connector sees it.
#pragma once

#include <functional>
#include <stdexcept>

#include "game/net/requests/request_handler.h"
#include "game/net/socket/client_event.h"

namespace Ovanta::Network::Client {

using ConnectCallback = Handler<Socket::ClientEventType>;
using ResponseCallback = Handler<SharedResponse>;

inline constexpr const char* kNotConnected = "[Socket]Client not connected";

class IConnectionHelper {
 public:
  virtual ~IConnectionHelper() = default;

  virtual bool IsConnected() const = 0;
  /// Connected, and the success has been delivered.
  virtual bool IsActive() const = 0;
  /// While it is connecting or connected, `callback` gets `ConnectDropped` at once.
  virtual void Connect(ConnectCallback callback) = 0;
  virtual bool IsRequesting(const std::string& requestId) const = 0;
  /// Throws `std::runtime_error` without a connection. Every other failure is an error code in
  /// what `callback` gets, once; only a `Close` before the answer aborts the request instead.
  virtual void SendRequest(std::shared_ptr<IRequestHandler> handler, ResponseCallback callback) = 0;
  /// The requests in flight are aborted: whoever closes wants no more answers.
  virtual void Close() = 0;
  /// Delivers at most one outcome of connecting.
  virtual void OnUpdate(float time) = 0;
  /// Connects anew unless it is connected, and tells whether it then is.
  virtual void Revive(Handler<bool> callback) = 0;

  Event<> OnConnectionLoss;
};

/// An empty substitute for use without a server.
class MockHelper final : public IConnectionHelper {
 public:
  bool IsConnected() const override { return false; }
  bool IsActive() const override { return false; }
  void Connect(ConnectCallback) override { Refuse(); }
  bool IsRequesting(const std::string&) const override { Refuse(); }
  void SendRequest(std::shared_ptr<IRequestHandler>, ResponseCallback) override { Refuse(); }
  void Close() override { Refuse(); }
  void OnUpdate(float) override { Refuse(); }
  void Revive(Handler<bool>) override { Refuse(); }

 private:
  [[noreturn]] static void Refuse() { throw std::logic_error("The operation is not implemented"); }
};

}  // namespace Ovanta::Network::Client
