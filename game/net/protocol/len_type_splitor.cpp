/*
 * Reads a length and a type from the front of the unread bytes and returns the frame they
 * describe, moving the view forward only once the whole frame has arrived.
 */
#include "game/net/protocol/len_type_splitor.h"

#include <ranges>
#include <stdexcept>

#include <fmt/core.h>

namespace Ovanta::Net::Message {
namespace {

int ReadSignedLittleEndian(std::string_view bytes) {
  // Only the highest byte, the last one, carries the sign. E9 03 gives 3 * 256 + 233 = 1001, and
  // FF FF gives -1 * 256 + 255 = -1.
  int value = static_cast<signed char>(bytes.back());
  bytes.remove_suffix(1);
  for (const unsigned char byte : bytes | std::views::reverse) value = value * 256 + byte;
  return value;
}

}  // namespace

std::optional<MessageData> LenTypeSplitor::Split(std::string_view& unread) const {
  if (std::ssize(unread) < _lenByteCnt) return std::nullopt;
  const int length = ReadSignedLittleEndian(unread.substr(0, _lenByteCnt));
  // The length covers the type field too, so with two type bytes a length of 2 is a frame with an
  // empty body.
  if (length < _typeByteCnt || length > kLongestFrame) {
    throw std::length_error(fmt::format("A frame announces the impossible length {}", length));
  }
  if (std::ssize(unread) < _lenByteCnt + length) return std::nullopt;

  const std::string_view frame = unread.substr(_lenByteCnt, length);
  unread.remove_prefix(_lenByteCnt + length);
  return MessageData(ReadSignedLittleEndian(frame.substr(0, _typeByteCnt)),
                     std::string(frame.substr(_typeByteCnt)));
}

}  // namespace Ovanta::Net::Message
