/*
 * Turns messages into body bytes, and body bytes into the envelope their command calls for. The
 * envelope comes boxed in a `std::any`, so a reader has to unbox exactly the type chosen here.
 */
#include "game/net/protocol/proto_parser.h"

#include <stdexcept>

#include "game/net/protocol/server_command.h"
#include "proto/pub.pb.h"

namespace Ovanta::Net::Message {
namespace {

template <class Envelope>
Envelope ParseAs(const std::string& bytes) {
  Envelope envelope;
  if (!envelope.ParseFromString(bytes)) {
    throw std::runtime_error("A frame's body is no valid " + envelope.GetTypeName());
  }
  return envelope;
}

}  // namespace

std::string ProtoBuffParser::Serialize(const google::protobuf::Message& msg) const {
  return msg.SerializeAsString();
}

std::any ProtoParser::Parse(int type, const std::string& bytes) const {
  using namespace Network::Client;
  // The bounds rise, so each test relies on those before it: 2009 fails the first and is read as a
  // `Response`. 5001 fails them all and keeps its body as a `std::string`.
  if (type < kFirstResponse) return ParseAs<ProtoSync::Request>(bytes);
  if (type < kFirstSync) return ParseAs<ProtoSync::Response>(bytes);
  if (type < kFirstSyncAck) return ParseAs<ProtoSync::Sync>(bytes);
  if (type < kFirstRaw) return ParseAs<ProtoSync::SyncAck>(bytes);
  return bytes;
}

}  // namespace Ovanta::Net::Message
