/*
 * Runs two chains of asynchronous operations over one socket. Reading goes from ReadLength through
 * ReadRest to Deliver, which starts the next read or rests until NewTurn; writing alternates
 * between Write and Written while frames are queued. Both continue through Then, whose handlers
 * share ownership of the connection, so it outlives whatever is still pending.
 */
#include "server/net/connection.h"

#include <algorithm>
#include <utility>

#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include "server/rules.h"

namespace Ovanta::Server {
namespace {

namespace asio = boost::asio;

/// About a quarter of a minute of snapshots.
constexpr std::size_t kMostQueuedBytes = 4 << 20;
using namespace std::chrono_literals;

constexpr auto kPingAfter = 5s;
constexpr auto kTimeout = 30s;
constexpr std::string_view kHeartbeat = "\x01";
/// Some 500 a second: far more than a client asks in a burst, such as the bodies of a crowd.
constexpr int kFramesPerTurn = 16;

}  // namespace

auto Connection::Then(void (Connection::*next)()) {
  return [self = shared_from_this(), next](boost::system::error_code error, std::size_t) {
    // Testing IsOpen also stops a handler that succeeded although the connection was closed before
    // it ran.
    if (error) self->Close();
    if (self->IsOpen()) std::invoke(next, *self);
  };
}

Connection::Connection(asio::ip::tcp::socket socket, Receiver receiver, Clock::time_point now)
    : _socket(std::move(socket)),
      _receiver(std::move(receiver)),
      _now(now),
      _heard(now),
      _pinged(now),
      _asked(now),
      _turnLeft(kFramesPerTurn) {
  boost::system::error_code ignored;
  _socket.set_option(asio::ip::tcp::no_delay(true), ignored);
  // Left empty when the client has gone already.
  boost::system::error_code gone;
  if (const auto peer = _socket.remote_endpoint(gone); !gone) _address = peer.address().to_string();
}

void Connection::Step(Clock::time_point now) {
  _now = now;
  if (now - _heard >= kTimeout) return Close();
  // Counting from the later of the two spaces the pings: a client last heard at 0 s is pinged at
  // about 5, 10, 15, 20 and 25 s, and closed at 30 s.
  if (now - std::max(_heard, _pinged) >= kPingAfter) {
    _pinged = now;
    Send(MakeFrame(Command::Ping, kHeartbeat));
  }
  NewTurn();
}

void Connection::NewTurn() {
  _turnLeft = kFramesPerTurn;
  // Only a resting connection has no read pending. Starting one beside a pending read would have
  // both fill _incoming.
  if (std::exchange(_isResting, false) && IsOpen()) ReadLength();
}

void Connection::Send(Frame frame) {
  // Tested before the new frame is counted, so the queue may pass the limit by one frame, and the
  // next Send closes the connection.
  if (_queuedBytes > kMostQueuedBytes) Close();
  if (!IsOpen()) return;
  _queuedBytes += frame->size();
  _outgoing.push_back(std::move(frame));
  // The frame being written stays at the front until Written, so a size of 1 means that no write
  // is running. Two at once could mix their bytes.
  if (_outgoing.size() == 1) Write();
}

void Connection::Close() {
  boost::system::error_code ignored;
  _socket.close(ignored);
}

void Connection::ReadLength() {
  _incoming.resize(kLengthBytes);
  asio::async_read(_socket, asio::buffer(_incoming), Then(&Connection::ReadRest));
}

void Connection::ReadRest() {
  const std::uint32_t length = ReadLittleEndian(_incoming);
  // Checked before the resize, so a client cannot make the buffer grow past kLongestRequest, and
  // Deliver can count on a whole command.
  if (length < kCommandBytes || length > kLongestRequest) return Close();
  _incoming.resize(length);
  asio::async_read(_socket, asio::buffer(_incoming), Then(&Connection::Deliver));
}

void Connection::Deliver() {
  _heard = _now;
  const std::string_view frame = _incoming;
  const auto command = static_cast<Command>(ReadLittleEndian(frame.substr(0, kCommandBytes)));
  if (command == Command::Ping) {
    Send(MakeFrame(Command::Pong, kHeartbeat));
  } else if (command != Command::Pong) {
    _asked = _now;
    // The body is a view into _incoming, which the next ReadLength reuses, so it is good only
    // during this call.
    _receiver(*this, command, frame.substr(kCommandBytes));
  }
  if (!IsOpen()) return;
  if (--_turnLeft > 0) {
    ReadLength();
  } else {
    _isResting = true;
  }
}

void Connection::Write() {
  asio::async_write(_socket, asio::buffer(*_outgoing.front()), Then(&Connection::Written));
}

void Connection::Written() {
  _queuedBytes -= _outgoing.front()->size();
  _outgoing.pop_front();
  if (!_outgoing.empty()) Write();
}

}  // namespace Ovanta::Server
