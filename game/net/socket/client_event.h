/// What becomes of an outgoing connection.
#pragma once

namespace Ovanta::Network::Socket {

enum class ClientEventType { None = 0, ConnectSuccess = 1, ConnectFailed = 2, ConnectDropped = 3 };

struct ClientEvent {
  ClientEventType type = ClientEventType::None;
};

enum class Status { Success = 0, Failed = 1 };

}  // namespace Ovanta::Network::Socket
