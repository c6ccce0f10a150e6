/// The registry that turns requests into messages, and envelopes into answers, by their command.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <typeindex>

#include "engine/text/date_time.h"
#include "game/net/protocol/message_data.h"
#include "game/net/protocol/messages_fwd.h"
#include "game/net/requests/request_handler.h"

namespace Ovanta::Network::Client {

using Serializer =
    std::function<std::unique_ptr<google::protobuf::Message>(const IRequestHandler&)>;
using Deserializer = std::function<SharedResponse(const ProtoSync::Response&)>;

/// Binds a message class to its command. A request needs `serialize`, a response `deserialize`.
struct ServerCommandProtocAttribute {
  ServerCommand command;
  ServerCommandType type;
  const std::type_info* messageClass;
  Serializer serialize;
  Deserializer deserialize;
};

class ProtocolReflectionException : public std::runtime_error {
 public:
  ProtocolReflectionException(std::string_view method, const std::type_info& messageClass);
};

namespace ServerCommandConverter {

/// Enters the game's bindings.
void Initialize();
/// Throws `ProtocolReflectionException` at the first binding that lacks its function.
void Initialize(std::span<const ServerCommandProtocAttribute> bindings);

const std::map<ServerCommand, std::type_index>& Map();

/// Both throw for a command without a converter, and whatever the converter throws.
std::unique_ptr<google::protobuf::Message> Serialize(ServerCommand command,
                                                     const IRequestHandler& handler);
SharedResponse Deserialize(const Net::Message::MessageData& messageData);

/// Never `SyncAck`: all from the pushes on counts as `Sync`.
ServerCommandType GetServerCommandType(int type);

/// Throws `std::runtime_error` for a frame without a parsed `Response`.
const ProtoSync::Response& ResponseOf(const Net::Message::MessageData& messageData);
SharedResponse ConvertToGenericResponse(const ProtoSync::Response& from);
void InjectBaseFields(const ProtoSync::Response& source, Request::ResponseBase& injectTo);

/// From seconds since 1970. Throws `std::out_of_range` for a number that is no time.
inline DateTime ConvertToDateTime(double timestamp) { return FromUnixSeconds(timestamp); }

}  // namespace ServerCommandConverter
}  // namespace Ovanta::Network::Client
