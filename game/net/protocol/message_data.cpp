/*
 * Writes a frame as the bytes that go on the wire, and describes one in a line of text.
 */
#include "game/net/protocol/message_data.h"

#include <cstdint>

#include <fmt/core.h>

namespace Ovanta::Net::Message {
namespace {

void AppendLittleEndian(std::string& bytes, std::uint64_t value, int count) {
  for (int i = 0; i < count; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

std::string MessageData::Serialize() const {
  std::string frame;
  frame.reserve(kLengthBytes + kCommandBytes + dataBytes.size());
  // The length leaves itself out: a body of 10 bytes announces 12 and makes a frame of 16.
  AppendLittleEndian(frame, kCommandBytes + dataBytes.size(), kLengthBytes);
  AppendLittleEndian(frame, type, kCommandBytes);
  frame += dataBytes;
  return frame;
}

std::string MessageData::ToString() const {
  return fmt::format("type=[{}] data_length=[{}]", type, dataBytes.size());
}

}  // namespace Ovanta::Net::Message
