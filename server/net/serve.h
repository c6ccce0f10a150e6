/// The server's main loop: the seasons step on a clock of their own, and the sockets are served in
/// the time between two frames, however much they have to say.
#pragma once

#include <functional>

#include <boost/asio/io_context.hpp>

namespace Ovanta::Server {

class Listener;
class Lobby;

/// Runs on the calling thread until the context is stopped.
void Serve(boost::asio::io_context& context, Listener& listener, Lobby& lobby);
/// The same loop around any frame's work, which may take longer than a frame.
void Serve(boost::asio::io_context& context, const std::function<void()>& step);

}  // namespace Ovanta::Server
