/// Cuts whole frames off the bytes that have arrived.
#pragma once

#include <optional>
#include <string_view>

#include "game/net/protocol/message_data.h"

namespace Ovanta::Network::Message {

class IMsgSplit {
 public:
  virtual ~IMsgSplit() = default;
  /// Takes the first frame off `unread`, or leaves it as it is while that frame is incomplete.
  virtual std::optional<Net::Message::MessageData> Split(std::string_view& unread) const = 0;
};

}  // namespace Ovanta::Network::Message

namespace Ovanta::Net::Message {

class LenTypeSplitor final : public Network::Message::IMsgSplit {
 public:
  static constexpr int kLongestFrame = 16 * 1024 * 1024;

  /// Each field has from one to four bytes.
  LenTypeSplitor(int lenByteCnt, int typeByteCnt)
      : _lenByteCnt(lenByteCnt), _typeByteCnt(typeByteCnt) {}

  /// Throws `std::length_error` for an impossible length, as soon as that field has arrived.
  std::optional<MessageData> Split(std::string_view& unread) const override;

 private:
  int _lenByteCnt;
  int _typeByteCnt;
};

}  // namespace Ovanta::Net::Message
