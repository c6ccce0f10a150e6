/*
 * Keeps one shared registry of converters by command and runs messages through them. `Initialize`
 * has to enter the bindings before the first `Serialize` or `Deserialize`, because a lookup in an
 * empty table throws. A request handler goes through its command's serializer and comes out as a
 * message. A received frame goes the other way: its command picks the deserializer, which is given
 * the envelope that `ResponseOf` finds in the frame.
 */
#include "game/net/conversions/server_command_converter.h"

#include <fmt/core.h>

#include "engine/core/service.h"
#include "engine/reflect/enum_name.h"
#include "game/net/conversions/conversions.h"
#include "proto/pub.pb.h"

namespace Ovanta::Network::Client {
namespace {

using Net::Message::MessageData;

struct Registry {
  std::map<ServerCommand, std::type_index> map;
  std::map<ServerCommand, Serializer> serializers;
  std::map<ServerCommand, Deserializer> deserializers;
};

template <class Converter>
const Converter& Find(const std::map<ServerCommand, Converter>& table, ServerCommand command) {
  const auto found = table.find(command);
  if (found == table.end()) throw std::out_of_range("Not found converter of " + EnumName(command));
  return found->second;
}

}  // namespace

ProtocolReflectionException::ProtocolReflectionException(std::string_view method,
                                                         const std::type_info& messageClass)
    : std::runtime_error(fmt::format("Reflection Error, Not found Method '{}' from {}", method,
                                     FullNameOf(messageClass))) {}

void ServerCommandConverter::Initialize() {
  Initialize(Conversions::RequestBindings());
  Initialize(Conversions::AnswerBindings());
}

void ServerCommandConverter::Initialize(std::span<const ServerCommandProtocAttribute> bindings) {
  Registry& registry = Service<Registry>();
  for (const auto& [command, type, messageClass, serialize, deserialize] : bindings) {
    // `std::type_index` has no default constructor, so `map[command] = ...` would not compile. A
    // command bound twice keeps the later binding.
    registry.map.insert_or_assign(command, *messageClass);
    if (type == ServerCommandType::Response) {
      // Checked here so that a missing function shows up while the bindings are entered, not as
      // `std::bad_function_call` at the first message. Bindings entered before the throw stay. A
      // `Sync` or `SyncAck` binding passes both branches and gets only its entry in `map`.
      if (!deserialize) throw ProtocolReflectionException("Deserialize", *messageClass);
      registry.deserializers[command] = deserialize;
    } else if (type == ServerCommandType::Request) {
      if (!serialize) throw ProtocolReflectionException("Serialize", *messageClass);
      registry.serializers[command] = serialize;
    }
  }
}

const std::map<ServerCommand, std::type_index>& ServerCommandConverter::Map() {
  return Service<Registry>().map;
}

std::unique_ptr<google::protobuf::Message> ServerCommandConverter::Serialize(
    ServerCommand command, const IRequestHandler& handler) {
  return Find(Service<Registry>().serializers, command)(handler);
}

SharedResponse ServerCommandConverter::Deserialize(const MessageData& messageData) {
  // The lookup is sequenced before its argument, so an unknown command throws `std::out_of_range`
  // before the envelope is looked at.
  return Find(Service<Registry>().deserializers, messageData.Command())(ResponseOf(messageData));
}

ServerCommandType ServerCommandConverter::GetServerCommandType(int type) {
  if (type < kFirstResponse) return ServerCommandType::Request;
  // For example, 2009 gives `Response`, while 3001 and 5001 both give `Sync`.
  return type < kFirstSync ? ServerCommandType::Response : ServerCommandType::Sync;
}

const ProtoSync::Response& ServerCommandConverter::ResponseOf(const MessageData& messageData) {
  // The reference points into the frame's own `data`, so it must not outlive `messageData`.
  if (const auto* envelope = messageData.GetData<ProtoSync::Response>()) return *envelope;
  throw std::runtime_error("Invalid Response, " + messageData.ToString());
}

SharedResponse ServerCommandConverter::ConvertToGenericResponse(const ProtoSync::Response& from) {
  const auto response = std::make_shared<Request::GenericResponse>();
  // Only the token and the error code are carried over; the rest of the envelope is left behind.
  InjectBaseFields(from, *response);
  return response;
}

void ServerCommandConverter::InjectBaseFields(const ProtoSync::Response& source,
                                              Request::ResponseBase& injectTo) {
  injectTo.token = source.token();
  injectTo.errorCode = source.err_code();
}

}  // namespace Ovanta::Network::Client
