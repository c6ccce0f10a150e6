/*
 * Builds protobuf-style messages by hand as byte strings and moves them over blocking loopback TCP
 * sockets. The field builders start from a varint key, messages nest through the length-delimited
 * builder, and framing puts the length and command in front before a peer writes the result.
 * Listening and connected sockets get the same receive limit, so a silent other side ends a call
 * instead of hanging it. The polling helpers give up after that same time.
 */
#include "tests/game/net/wire.h"

#include <bit>
#include <cerrno>
#include <chrono>
#include <sstream>
#include <system_error>
#include <thread>
#include <utility>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Testing::Wire {
namespace {

constexpr std::chrono::seconds kPatience(20);

template <class Result>
Result Check(Result result) {
  if (result < 0) throw std::system_error(errno, std::generic_category());
  return result;
}

// Seven bits a byte, lowest first, with the top bit set while more follow. 300 gives AC 02, and 0
// still gives one byte.
std::string Varint(std::uint64_t value) {
  std::string bytes;
  for (; value > 0x7F; value >>= 7) bytes += static_cast<char>(value | 0x80);
  return bytes + static_cast<char>(value);
}

std::string LittleEndian(std::uint64_t value, int count) {
  std::string bytes;
  for (; count > 0; --count, value >>= 8) bytes += static_cast<char>(value);
  return bytes;
}

std::string Bits(float value) { return LittleEndian(std::bit_cast<std::uint32_t>(value), 4); }

sockaddr_in Loopback(int port) {
  return {AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
}

void LimitWaits(int socket) {
  const timeval limit{.tv_sec = kPatience.count()};
  Check(setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit)));
}

}  // namespace

std::string Hex(std::string_view digits) {
  // The stream splits at whitespace and the loop stops at the first thing that isn't hexadecimal.
  // "0300" without a space would be one number, cut to a single 00.
  std::istringstream text{std::string(digits)};
  std::string bytes;
  for (int byte = 0; text >> std::hex >> byte;) bytes += static_cast<char>(byte);
  return bytes;
}

// A negative value becomes a huge unsigned one, so -1 takes ten bytes after the key.
std::string Int(int field, std::int64_t value) { return Varint(field << 3) + Varint(value); }

std::string Bytes(int field, std::string_view value) {
  // The shift binds tighter than the bar: field 1 gives the key 0A.
  return Varint(field << 3 | 2) + Varint(value.size()) + std::string(value);
}

std::string Float(int field, float value) { return Varint(field << 3 | 5) + Bits(value); }

std::string Double(int field, double value) {
  return Varint(field << 3 | 1) + LittleEndian(std::bit_cast<std::uint64_t>(value), 8);
}

std::string Pair(int field, float x, float y) { return Bytes(field, Bits(x) + Bits(y)); }

std::string Any(int field, std::string_view name, std::string_view message) {
  return Bytes(field, Bytes(1, "type.googleapis.com/proto_sync." + std::string(name)) +
                          (message.empty() ? "" : Bytes(2, message)));
}

std::string Frame(int command, std::string_view body) {
  // The length counts the two command bytes but not itself, so a body of 3 bytes is announced as 5
  // and sent as 9.
  return LittleEndian(body.size() + 2, 4) + LittleEndian(command, 2) + std::string(body);
}

Peer::Peer(int socket) : _socket(socket) {
  LimitWaits(socket);
  const int on = 1;
  Check(setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on)));
}

Peer Peer::ConnectTo(int port) {
  const int connection = Check(socket(AF_INET, SOCK_STREAM, 0));
  const sockaddr_in address = Loopback(port);
  // No peer owns the socket yet, so it has to be closed here before throwing.
  if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) < 0) {
    close(connection);
    throw std::runtime_error("The connection was refused");
  }
  return Peer(connection);
}

void Peer::Write(std::string_view bytes) const {
  while (!bytes.empty()) {
    // One send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a broken
    // connection into an error instead of a signal that ends the process.
    bytes.remove_prefix(Check(send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL)));
  }
}

std::string Peer::Read(std::size_t count) const {
  std::string bytes(count, '\0');
  bytes.resize(std::max<ssize_t>(recv(_socket, bytes.data(), count, MSG_WAITALL), 0));
  return bytes;
}

std::string Peer::ReadFrame() const {
  const std::string head = Read(4);
  std::size_t length = 0;
  for (std::size_t i = 0; i < head.size(); ++i) {
    // Without the unsigned cast, a byte from 80 up would be sign-extended and fill the higher
    // bits.
    length |= std::size_t{static_cast<unsigned char>(head[i])} << (8 * i);
  }
  return head + Read(length);
}

bool Peer::SeesTheEnd() const {
  char bytes[4096];
  ssize_t count = 1;
  while (count > 0) count = recv(_socket, bytes, sizeof(bytes), 0);
  // An orderly end reads as 0 and an abrupt one as a reset. Running out of time leaves another
  // errno, and so gives false.
  return count == 0 || errno == ECONNRESET;
}

void Peer::Close() {
  if (_socket < 0) return;
  // Zero linger makes closing reset the connection and drop unsent data. The exchange afterwards
  // turns a second call, such as the destructor's, into nothing.
  const linger abrupt{.l_onoff = 1, .l_linger = 0};
  setsockopt(_socket, SOL_SOCKET, SO_LINGER, &abrupt, sizeof(abrupt));
  close(std::exchange(_socket, -1));
}

void Peer::EndStream() const { Check(shutdown(_socket, SHUT_WR)); }

Port::Port() : _socket(Check(socket(AF_INET, SOCK_STREAM, 0))) {
  LimitWaits(_socket);
  // Port 0 lets the system pick a free one, which getsockname then reports.
  sockaddr_in address = Loopback(0);
  socklen_t size = sizeof(address);
  Check(bind(_socket, reinterpret_cast<sockaddr*>(&address), size));
  Check(getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size));
  _number = ntohs(address.sin_port);
}

Port::~Port() { close(_socket); }

void Port::Listen() const { Check(listen(_socket, SOMAXCONN)); }

int Port::Accept() const { return Check(accept(_socket, nullptr, nullptr)); }

bool Pump(Engine::Runtime& runtime, const std::function<bool()>& condition) {
  return WaitFor([&] {
    if (condition()) return true;
    runtime.Step(0);
    return false;
  });
}

bool WaitFor(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  return true;
}

}  // namespace Testing::Wire
