/// Between a frame's body and its envelope.
#pragma once

#include <any>
#include <string>

#include "game/net/protocol/messages_fwd.h"

namespace Ovanta::Net::Message {

class IProtoParser {
 public:
  virtual ~IProtoParser() = default;
  virtual std::any Parse(int type, const std::string& bytes) const = 0;
  virtual std::string Serialize(const google::protobuf::Message& msg) const = 0;
};

/// Writes any message, and parses none.
class ProtoBuffParser : public IProtoParser {
 public:
  std::any Parse(int, const std::string&) const override { return {}; }
  std::string Serialize(const google::protobuf::Message& msg) const override;
};

class ProtoParser final : public ProtoBuffParser {
 public:
  /// A `Request`, `Response`, `Sync` or `SyncAck` by the command's range, and above those the bytes
  /// themselves. Throws `std::runtime_error`.
  std::any Parse(int type, const std::string& bytes) const override;
};

}  // namespace Ovanta::Net::Message
