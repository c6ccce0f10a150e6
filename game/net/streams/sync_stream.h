/// The server's pushes, each kind of which goes to the one receiver that is registered for it.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/core/disposable.h"
#include "game/net/protocol/message_data.h"
#include "game/net/protocol/messages_fwd.h"
#include "game/prelude.h"

namespace Ovanta::Network::Client {

class ISyncStreamReceiver : public IDisposable {
 public:
  virtual ServerCommand CommandType() const = 0;
  virtual void OnSyncStreamDataReceived(const ProtoSync::Sync& syncData) = 0;
};

class ISyncStreamProxy {
 public:
  using Acknowledge = std::function<void(const std::string& token)>;

  virtual ~ISyncStreamProxy() = default;

  /// A push without a receiver is dropped, and not acknowledged. Throws `std::bad_any_cast` for a
  /// frame that is no push.
  virtual void OnSync(const Net::Message::MessageData& messageData, const Acknowledge& onAck) = 0;
  /// Replaces an earlier receiver of its command.
  virtual void RegisterSyncReceiver(std::shared_ptr<ISyncStreamReceiver> receiver) = 0;
  /// Removes whichever receiver has its command.
  virtual void UnregisterSyncReceiver(const ISyncStreamReceiver& receiver) = 0;
  virtual void OnDisconnected() = 0;
};

class ServerProxy final : public ISyncStreamProxy {
 public:
  void OnSync(const Net::Message::MessageData& messageData, const Acknowledge& onAck) override;
  void RegisterSyncReceiver(std::shared_ptr<ISyncStreamReceiver> receiver) override;
  void UnregisterSyncReceiver(const ISyncStreamReceiver& receiver) override;
  /// Raises the global event "ConnectionLoss".
  void OnDisconnected() override;

 private:
  std::map<ServerCommand, std::shared_ptr<ISyncStreamReceiver>> _receivers;
};

}  // namespace Ovanta::Network::Client
