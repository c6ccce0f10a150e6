/*
 * Plays both ends of a proxied connection with plain sockets, to show that a muted proxy keeps the
 * server's close from reaching the game's end.
 */
#include "tests/drive/plays/fault_proxy.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <gtest/gtest.h>
#include <poll.h>

namespace Drive {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

/// Whether anything, an end of the stream too, comes on the socket within a second.
bool HearsWithinASecond(tcp::socket& socket) {
  pollfd polled{.fd = socket.native_handle(), .events = POLLIN, .revents = 0};
  // Only a timeout makes poll return 0. A failure returns -1 and counts as heard, so it cannot
  // pass for silence.
  return poll(&polled, 1, 1000) != 0;
}

TEST(FaultProxyTest, AMutedConnectionStaysOpenAndSilentWhenTheServerCloses) {
  asio::io_context io;
  tcp::acceptor server(io, {asio::ip::address_v4::loopback(), 0});
  FaultProxy proxy(server.local_endpoint().port());
  tcp::socket game(io);
  game.connect({asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(proxy.Port())});
  tcp::socket serverEnd = server.accept();
  proxy.Mute();
  serverEnd.close();
  EXPECT_FALSE(HearsWithinASecond(game));
}

}  // namespace
}  // namespace Drive
