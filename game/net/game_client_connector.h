/// The game's way to the server. Each login initialises it afresh, and the soft reboot disposes it.
/// Once a frame it hands the oldest buffered world frame to the data buffer. A lost connection
/// brings one soft reboot, unless somebody has taken the loss over.
#pragma once

#include "game/net/connection/connection_helper.h"

namespace Ovanta::GamePlay::DataDriven {
class GameDataBuffer;
}

namespace Ovanta::Network::Client {

class FrameBuffer;

class GameClientConnector final : public IDisposable, public Trackable {
 public:
  /// Needs the `ServerConfig` in the context, and puts the new `ISyncStreamProxy` there.
  void Initialize();
  /// Stays true from the first `Initialize` on.
  bool IsInitialized() const { return _connectionHelper != nullptr; }

  /// The outcome comes in a later frame; none comes when it is connected already, or when the
  /// address cannot be read.
  void Connect(ConnectCallback callback);
  bool IsConnected() const { return IsInitialized() && _connectionHelper->IsConnected(); }

  /// Returns `handler`, which is aborted when a request with its id is in flight. Throws without a
  /// connection.
  template <std::derived_from<IRequestHandler> T>
  std::shared_ptr<T> SendRequest(std::shared_ptr<T> handler) {
    Send(handler);
    return handler;
  }

  /// These throw before the first `Initialize`.
  FrameBuffer& GetFrameBuffer() const;
  bool IsEnableFrameBuffered() const;
  void SetIsEnableFrameBuffered(bool enable);
  int FrameCount() const;
  bool IsFrameEnqueuedEnough() const;
  void Disconnect();

  /// These do nothing before it.
  void ClearFrameQueue();
  void Dispose() override;

  /// Until the handle is disposed, a lost connection brings no reboot: its holder connects again
  /// itself, or sees that the game goes back to the start page. A loss still standing when the last
  /// handle goes brings the reboot then, unless the connector was disposed meanwhile, the game is
  /// quitting, or a reboot is already under way.
  [[nodiscard]] Disposable TakeOverLoss();

  const std::shared_ptr<GamePlay::DataDriven::GameDataBuffer>& DataBuffer() const {
    return _dataBuffer;
  }

  bool isEnableFrameDataFill = false;  ///< Whether buffered frames go on to the data buffer.
  bool isConnectionLoss = false;       ///< The loss has been reported.
  bool mock = false;                   ///< Makes `Initialize` use a `MockHelper`.

 private:
  void RequireInitialized() const;
  void Send(const std::shared_ptr<IRequestHandler>& handler);
  void OnFrameUpdate();
  void OnConnectionLoss();
  void RebootForLoss();

  std::shared_ptr<FrameBuffer> _frameBuffer;
  std::shared_ptr<IConnectionHelper> _connectionHelper;
  std::shared_ptr<GamePlay::DataDriven::GameDataBuffer> _dataBuffer;
  CompositeDisposable _disposable;
  int _lossTakers = 0;
  bool _isDisposed = false;  ///< Until the next `Initialize`.
};

}  // namespace Ovanta::Network::Client
