/// Frames received and frames to send, in queues that any thread may use.
#pragma once

#include "game/net/protocol/message_data.h"
#include "game/net/socket/concurrent_queue.h"

namespace Ovanta::Net::Message {

class MessageManager {
 public:
  void RecvMsg(MessageData data) { _recvQueue.Enqueue(std::move(data)); }
  void SendMsg(MessageData data) { _sendQueue.Enqueue(std::move(data)); }

  std::optional<MessageData> PollRecv() { return _recvQueue.TryDequeue(); }
  std::optional<MessageData> PollSend() { return _sendQueue.TryDequeue(); }

 private:
  Network::ConcurrentQueue<MessageData> _recvQueue;
  Network::ConcurrentQueue<MessageData> _sendQueue;
};

}  // namespace Ovanta::Net::Message
