#include "game/net/session/client_session.h"

#include "engine/core/application.h"

namespace Ovanta::Network::Client {

bool ClientSession::SendMessage(ServerCommand command, const google::protobuf::Message& request) {
  return SendMessage(Net::Message::MessageData(command, _parser.Serialize(request)), "");
}

void ClientSession::OnConnected() {
  // Not in the constructor, which runs on the network thread.
  Application::Instance().OnQuit.Add({this, &ClientSession::Close});

  const auto beat = Socket::HeartBeat::CreateDefault(*this);
  beat->Start();
  AddHeartBeat(beat);
}

}  // namespace Ovanta::Network::Client
