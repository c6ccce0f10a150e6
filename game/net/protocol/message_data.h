/// One frame of the connection: on the wire a 4-byte length of all that follows, a 2-byte command
/// and the body, the numbers little-endian.
#pragma once

#include <any>
#include <string>

#include "game/net/protocol/server_command.h"

namespace Ovanta::Net::Message {

inline constexpr int kLengthBytes = 4;
inline constexpr int kCommandBytes = 2;

/// Null when `boxed` is empty. Throws `std::bad_any_cast` when it holds another type.
template <class T>
const T* Unbox(const std::any& boxed) {
  return boxed.has_value() ? &std::any_cast<const T&>(boxed) : nullptr;
}

struct MessageData {
  MessageData(int type, std::string dataBytes) : type(type), dataBytes(std::move(dataBytes)) {}
  MessageData(Network::Client::ServerCommand command, std::string dataBytes)
      : MessageData(static_cast<int>(command), std::move(dataBytes)) {}

  Network::Client::ServerCommand Command() const {
    return static_cast<Network::Client::ServerCommand>(type);
  }
  template <class T>
  const T* GetData() const {
    return Unbox<T>(data);
  }

  /// The whole frame.
  std::string Serialize() const;
  std::string ToString() const;

  int type;
  std::string dataBytes;
  std::any data;  ///< The parsed body of a frame that was received.
};

}  // namespace Ovanta::Net::Message
