/// A session over TCP. The network thread cuts and parses its frames, and queues all that happens;
/// the main thread delivers the queue in `Update`.
#pragma once

#include <atomic>
#include <mutex>

#include <boost/describe/enum.hpp>

#include "game/net/protocol/len_type_splitor.h"
#include "game/net/protocol/proto_parser.h"
#include "game/net/session/heart_beat.h"
#include "game/net/session/session.h"
#include "game/net/socket/completion_gate.h"
#include "game/net/socket/socket_operation.h"

namespace Ovanta::Network::Socket::Session {

enum class SessionStatus { Idle = 0, Connected = 1, DisConnected = 2, Disposed = 3 };
BOOST_DESCRIBE_ENUM(SessionStatus, Idle, Connected, DisConnected, Disposed)

enum class SessionEventType { Connected = 0, Disconnected = 1, Dispose = 2, Recv = 3, Sended = 4 };

struct SessionEvent {
  template <class T>
  const T* Get() const {
    return Net::Message::Unbox<T>(data);
  }

  SessionEventType eventType;
  std::any data;  ///< The frame for `Recv`, and the token for `Sended`.
};

/// A receive that finds the stream at its end, or broken, disconnects the session at once, and so
/// do bytes that are no frames, which are logged. A link that only goes quiet is the heartbeat's to
/// find. A send that fails is not reported: what it meant to say is lost with the connection.
///
/// The network thread calls into a subclass, whose destructor must therefore `Close`.
class TcpSession : public ISession, public Trackable {
 public:
  /// No frame longer than `bufferSize` can be sent.
  explicit TcpSession(std::size_t bufferSize);

  std::string ToString() const override;
  bool IsConnected() const override { return _status == SessionStatus::Connected; }
  SessionStatus GetStatus() const { return _status; }

  void Attach(std::shared_ptr<TcpSocket> socket, bool isShared) override;
  /// What a handler throws leaves the later events queued.
  void Update(float deltaTime) override;
  void Close() override;
  bool SendMessage(std::string_view buff, std::string token) override;
  bool SendMessage(const Net::Message::MessageData& data, std::string token);
  void AddHeartBeat(std::shared_ptr<HeartBeat> beat);

  /// Takes the next bytes of the stream, and queues the frames that they complete. Only one thread
  /// may be in it: the receive loop, when there is a socket.
  void OnDataRecved(std::string_view bytes);
  /// Ends a connection that is known to be of no more use; its `Disconnected` event follows. The
  /// heartbeat's expiry comes this way too.
  void SocketDisconnected();

 protected:
  virtual const Message::IMsgSplit& MsgSplitor() const = 0;
  virtual const Net::Message::IProtoParser& ProtoParser() const = 0;

  virtual void OnMessageRecved(const Net::Message::MessageData& data) = 0;
  virtual void OnMessageSended(const std::string& /*token*/) {}
  virtual void OnConnected() {}
  virtual void OnDisConnected() {}
  virtual void OnDisposed();

 private:
  using Operation = std::unique_ptr<SocketOperation>;

  void StartRecv();
  void IO_Completed(Operation operation);
  void ProcessReceive(Operation operation);
  void ProcessSend(Operation operation);
  void RecvMsg(std::string_view& unread);
  void DispatchEvent();
  void HandleHeartBeatExpire() { SocketDisconnected(); }
  void Dispose();

  template <class T>
  T Locked(const T& field) const {
    const std::scoped_lock lock(_mutex);
    return field;
  }

  ConcurrentQueue<SessionEvent> _sessionEvents;
  std::atomic<SessionStatus> _status = SessionStatus::Idle;
  CompletionGate _gate;
  SocketAsyncEventPool _eventPool;
  std::string _buffer;  ///< The start of a frame whose rest has not arrived.

  mutable std::mutex _mutex;  ///< Guards the three below.
  std::shared_ptr<TcpSocket> _socket;
  bool _isSocketShared = false;
  std::shared_ptr<HeartBeat> _heartBeat;
};

}  // namespace Ovanta::Network::Socket::Session
