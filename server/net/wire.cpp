/*
 * Writes and reads the protocol's numbers byte by byte, lowest first, so that the result does not
 * depend on the machine's byte order.
 */
#include "server/net/wire.h"

namespace Ovanta::Server {
namespace {

void AppendLittleEndian(std::string& bytes, std::size_t value, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

bool IsRequest(Command command) {
  return command >= Command::Login && command <= Command::AccountInfoGet;
}

Command AnswerTo(Command request) {
  // The answers of these two cross over.
  if (request == Command::RankGet) return Command{2010};
  if (request == Command::SummaryGet) return Command{2009};
  // Holds for the other requests: Login, 1001, is answered by 2001.
  return static_cast<Command>(static_cast<int>(request) + 1000);
}

Frame MakeFrame(Command command, std::string_view body) {
  auto bytes = std::make_shared<std::string>();
  bytes->reserve(kLengthBytes + kCommandBytes + body.size());
  // The length leaves itself out: an empty body gives a length of 2 in a frame of 6 bytes.
  AppendLittleEndian(*bytes, kCommandBytes + body.size(), kLengthBytes);
  AppendLittleEndian(*bytes, static_cast<std::size_t>(command), kCommandBytes);
  bytes->append(body);
  return bytes;
}

std::uint32_t ReadLittleEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  // Goes from the last byte to the first: 02 01 becomes 1, then 1 * 256 + 2 = 258. The unsigned
  // cast keeps bytes from 0x80 up from turning negative and setting the higher bits.
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
    value = value << 8 | static_cast<unsigned char>(*byte);
  }
  return value;
}

}  // namespace Ovanta::Server
