/// The game's session with the server.
#pragma once

#include "game/net/session/tcp_session.h"

namespace Ovanta::Network::Client {

// Turns the virtual hooks of `TcpSession` into events, so the game can subscribe without deriving
// from a session.
class ClientSession final : public Socket::Session::TcpSession {
 public:
  static constexpr std::size_t kBufferSize = 102400;

  ClientSession() : TcpSession(kBufferSize) {}
  // Closes while the overrides and members of this class still exist; from the base destructor,
  // virtual calls would no longer reach them.
  ~ClientSession() override { Close(); }

  using TcpSession::SendMessage;
  /// Tells whether the frame went out; why not is logged.
  bool SendMessage(ServerCommand command, const google::protobuf::Message& request);

  Event<const Net::Message::MessageData&> OnMessageReceived;
  Event<> OnDisconnect;

 private:
  const Message::IMsgSplit& MsgSplitor() const override { return _splitor; }
  const Net::Message::IProtoParser& ProtoParser() const override { return _parser; }

  void OnMessageRecved(const Net::Message::MessageData& data) override { OnMessageReceived(data); }
  void OnConnected() override;
  void OnDisConnected() override { OnDisconnect(); }

  // Both members are lent out by reference above, so those references last only as long as the
  // session.
  Net::Message::LenTypeSplitor _splitor{Net::Message::kLengthBytes, Net::Message::kCommandBytes};
  Net::Message::ProtoParser _parser;
};

}  // namespace Ovanta::Network::Client
