/*
 * Routes each push by its command through a map with one receiver per command, and turns a
 * disconnection into a global event. Registering and unregistering go by command alone, not by the
 * receiver's identity.
 */
#include "game/net/streams/sync_stream.h"

#include "game/core/game.h"
#include "game/core/global_events.h"
#include "proto/pub.pb.h"

namespace Ovanta::Network::Client {

void ServerProxy::OnSync(const Net::Message::MessageData& messageData, const Acknowledge& onAck) {
  const auto& envelope = std::any_cast<const ProtoSync::Sync&>(messageData.data);
  const auto found = _receivers.find(messageData.Command());
  if (found == _receivers.end()) return;
  // The receiver may unregister itself.
  std::shared_ptr(found->second)->OnSyncStreamDataReceived(envelope);
  // Comes after the receiver has returned, so a push whose handling throws is not acknowledged.
  if (onAck && envelope.should_ack()) onAck(envelope.token());
}

void ServerProxy::RegisterSyncReceiver(std::shared_ptr<ISyncStreamReceiver> receiver) {
  const ServerCommand command = receiver->CommandType();
  _receivers[command] = std::move(receiver);
}

void ServerProxy::UnregisterSyncReceiver(const ISyncStreamReceiver& receiver) {
  _receivers.erase(receiver.CommandType());
}

void ServerProxy::OnDisconnected() {
  EventSystem::Invoke(*Game::Events(), Events::GlobalEvents::Keys::ConnectionLoss);
}

}  // namespace Ovanta::Network::Client
