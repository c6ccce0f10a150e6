/// The far end of a connection, which shares no code with the client: plain loopback sockets, and
/// messages put together byte by byte.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/runtime.h"

namespace Testing::Wire {

/// "03 00" gives two bytes.
std::string Hex(std::string_view digits);

// One field of a message each.
std::string Int(int field, std::int64_t value);
std::string Bytes(int field, std::string_view value);
std::string Float(int field, float value);
std::string Double(int field, double value);
std::string Pair(int field, float x, float y);
/// A message packed with its name, as envelopes hold it.
std::string Any(int field, std::string_view name, std::string_view message);

std::string Frame(int command, std::string_view body);

class Peer {
 public:
  /// Takes the connected socket over.
  explicit Peer(int socket);
  static Peer ConnectTo(int port);
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;
  ~Peer() { Close(); }

  void Write(std::string_view bytes) const;
  /// Fewer at the end of the stream, or when nothing comes for a long time.
  std::string Read(std::size_t count) const;
  /// With its length and command.
  std::string ReadFrame() const;
  /// Whether the stream ends, once what is on its way has been read.
  bool SeesTheEnd() const;
  /// Abruptly, so that the other side's sends fail.
  void Close();
  /// In order: the other side reads the end of the stream.
  void EndStream() const;

 private:
  int _socket;
};

class Port {
 public:
  Port();
  Port(const Port&) = delete;
  Port& operator=(const Port&) = delete;
  ~Port();

  int Number() const { return _number; }
  /// Until then it refuses connections.
  void Listen() const;
  int Accept() const;

 private:
  int _socket;
  int _number = 0;
};

/// Runs frames that take no time until `condition` holds, which is up to the network thread.
[[nodiscard]] bool Pump(Engine::Runtime& runtime, const std::function<bool()>& condition);
/// The same without frames.
[[nodiscard]] bool WaitFor(const std::function<bool()>& condition);

}  // namespace Testing::Wire
