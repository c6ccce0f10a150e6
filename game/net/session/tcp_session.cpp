/*
 * Runs one connection between two threads. Completions enter through the gate into IO_Completed,
 * where received bytes are cut into frames and queued as events; Update then delivers the events
 * to the virtual handlers. The status only moves forward, from Idle through Connected and
 * DisConnected to Disposed, and its atomic exchanges decide which caller queues an event. The
 * mutex guards the socket and heartbeat pointers, which are copied out under it before use.
 */
#include "game/net/session/tcp_session.h"

#include <algorithm>
#include <utility>

#include "game/core/logging/flog.h"
#include "game/net/socket/tcp_socket.h"

namespace Ovanta::Network::Socket::Session {

using Client::ServerCommand;
using Net::Message::MessageData;
namespace FLog = Util::FLog;

TcpSession::TcpSession(std::size_t bufferSize)
    : _eventPool(bufferSize,
                 _gate.Guard([this](Operation operation) { IO_Completed(std::move(operation)); })) {
}

std::string TcpSession::ToString() const { return fmt::format("session-{}", id); }

void TcpSession::Attach(std::shared_ptr<TcpSocket> socket, bool isShared) {
  {
    // The status and the socket change under one lock. A Close that disposes first makes the
    // exchange fail, and one that disposes later waits for this lock and then finds the socket to
    // close.
    const std::scoped_lock lock(_mutex);
    auto idle = SessionStatus::Idle;
    if (!_status.compare_exchange_strong(idle, SessionStatus::Connected)) return;
    _socket = std::move(socket);
    _isSocketShared = isShared;
  }
  // Queued before the first receive starts, so that Connected comes ahead of any Recv.
  _sessionEvents.Enqueue({SessionEventType::Connected});
  StartRecv();
}

void TcpSession::Update(float /*deltaTime*/) {
  DispatchEvent();
  // A connection that is known to be over needs no pings.
  if (const auto beat = Locked(_heartBeat); beat && IsConnected()) beat->Check();
}

void TcpSession::Close() {
  // Shut first: it waits for a completion running on another thread, and later ones, such as that
  // of the receive cancelled below, do nothing. The gate's mutex is recursive, so a completion may
  // itself call Close.
  _gate.Shut();
  Log::Guarded([this] { Dispose(); });
  _eventPool.Dispose();
  const std::scoped_lock lock(_mutex);
  // The exchange leaves null, so a second Close does not touch the socket again.
  if (const auto socket = std::exchange(_socket, nullptr)) {
    _isSocketShared ? socket->CancelReceive() : socket->Close();
  }
}

bool TcpSession::SendMessage(std::string_view buff, std::string token) {
  const auto socket = Locked(_socket);
  if (const SessionStatus status = _status; status != SessionStatus::Connected || !socket) {
    FLog::E("失败原因:[TcpSession not connected status={}]", EnumName(status));
    return false;
  }
  if (buff.size() > _eventPool.BufferSize()) {
    FLog::E("失败原因: buff length not enough send[{}]>[{}]", buff.size(), _eventPool.BufferSize());
    return false;
  }
  // A spawned operation has the full buffer size as its count, so the count must be set before
  // Window is taken, or the whole buffer would go out. True means only that the send was handed
  // over.
  Operation operation = _eventPool.Spawn();
  operation->count = buff.size();
  operation->userToken = std::move(token);
  std::ranges::copy(buff, operation->Window().begin());
  socket->SendAsync(std::move(operation));
  return true;
}

bool TcpSession::SendMessage(const MessageData& data, std::string token) {
  if (SendMessage(data.Serialize(), std::move(token))) return true;
  FLog::E("发送失败 data.type =[{}]", data.type);
  return false;
}

void TcpSession::AddHeartBeat(std::shared_ptr<HeartBeat> beat) {
  // Subscribed before it is published, so the heartbeat is never in use without its expiry
  // handler.
  beat->OnExpireHandler.Add({this, &TcpSession::HandleHeartBeatExpire});
  const std::scoped_lock lock(_mutex);
  _heartBeat = std::move(beat);
}

void TcpSession::OnDataRecved(std::string_view bytes) {
  try {
    if (_buffer.empty()) {
      // Mostly a receive brings whole frames, which need no detour through the buffer.
      RecvMsg(bytes);
      _buffer = bytes;
    } else {
      std::string_view unread = _buffer.append(bytes);
      RecvMsg(unread);
      // Keeps just the unread tail. With 2 bytes held and 9 more arriving, an 8-byte frame leaves
      // 3 of 11 unread, so the first 8 are erased. `unread` points into the buffer and is invalid
      // from here on.
      _buffer.erase(0, _buffer.size() - unread.size());
    }
  } catch (...) {
    Log::Exception(std::current_exception());
    // After a bad frame the start of the next one is unknown, so the rest is dropped. Frames cut
    // before it stay queued, ahead of Disconnected.
    _buffer.clear();
    SocketDisconnected();
  }
}

void TcpSession::OnDisposed() {
  if (factory) factory->DisposeSession(*this);
}

void TcpSession::StartRecv() {
  if (const auto socket = Locked(_socket); socket && IsConnected()) {
    socket->ReceiveAsync(_eventPool.Spawn());
  }
}

void TcpSession::IO_Completed(Operation operation) {
  switch (operation->lastOperation) {
    case SocketOperation::Kind::Receive:
      return ProcessReceive(std::move(operation));
    case SocketOperation::Kind::Send:
      return ProcessSend(std::move(operation));
    default:
      throw std::invalid_argument(
          "The last operation completed on the socket was not a receive or send");
  }
}

void TcpSession::ProcessReceive(Operation operation) {
  // The peer has closed its side, or the connection has broken: nothing more will come, and to
  // wait for the heartbeat to find that out would only leave the player looking at a dead screen.
  // A receive that the session cancelled itself never gets here, since closing shuts the gate.
  if (operation->failed || operation->bytesTransferred == 0) return SocketDisconnected();
  OnDataRecved({operation->buffer.data(), operation->bytesTransferred});
  // Only now may the operation be reused, as the bytes were read straight from its buffer. The
  // next receive starts after that, which keeps at most one under way.
  _eventPool.Despawn(std::move(operation));
  StartRecv();
}

void TcpSession::ProcessSend(Operation operation) {
  if (operation->failed) return;
  // The token is taken out first, because once despawned the operation may be spawned by another
  // thread.
  std::string token = std::move(operation->userToken);
  _eventPool.Despawn(std::move(operation));
  _sessionEvents.Enqueue({SessionEventType::Sended, std::move(token)});
}

void TcpSession::RecvMsg(std::string_view& unread) {
  while (std::optional<MessageData> frame = MsgSplitor().Split(unread)) {
    const bool isBeat = frame->Command() == ServerCommand::HeartBeat ||
                        frame->Command() == ServerCommand::HeartBeatAck;
    // Heartbeat frames are neither parsed nor queued, but the heartbeat sees every frame, and must
    // see it before the move into the queue below.
    if (!isBeat) frame->data = ProtoParser().Parse(frame->type, frame->dataBytes);
    if (const auto beat = Locked(_heartBeat)) beat->OnRecvMsg(*frame);
    if (!isBeat) _sessionEvents.Enqueue({SessionEventType::Recv, std::move(*frame)});
  }
}

void TcpSession::DispatchEvent() {
  while (const std::optional<SessionEvent> event = _sessionEvents.TryDequeue()) {
    switch (event->eventType) {
      case SessionEventType::Connected:
        OnConnected();
        break;
      case SessionEventType::Disconnected:
        OnDisConnected();
        break;
      case SessionEventType::Dispose:
        OnDisposed();
        break;
      case SessionEventType::Recv:
        OnMessageRecved(*event->Get<MessageData>());
        break;
      case SessionEventType::Sended:
        OnMessageSended(*event->Get<std::string>());
        break;
    }
  }
}

void TcpSession::SocketDisconnected() {
  auto connected = SessionStatus::Connected;
  // Only the change from Connected queues the event, so it comes at most once, and a disposed
  // session stays disposed.
  if (_status.compare_exchange_strong(connected, SessionStatus::DisConnected)) {
    _sessionEvents.Enqueue({SessionEventType::Disconnected});
  }
}

void TcpSession::Dispose() {
  // This works from any status, so a session closed while Idle can no longer be attached.
  // OnDisposeEvent runs here on the closing thread, while the queued Dispose event waits for
  // DispatchEvent.
  if (_status.exchange(SessionStatus::Disposed) == SessionStatus::Disposed) return;
  _sessionEvents.Enqueue({SessionEventType::Dispose});
  OnDisposeEvent(*this);
}

}  // namespace Ovanta::Network::Socket::Session
