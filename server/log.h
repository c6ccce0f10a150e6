/// The server's complaints, on standard error. A peer can provoke some of them at will, so they are
/// limited in rate.
#pragma once

#include <string_view>

namespace Ovanta::Server::Log {

/// Writes a line, unless too many came just before it. What was left out is counted in the next.
void Warn(std::string_view message);

/// Sends the protobuf library's messages, which a peer provokes with a malformed request, to
/// `Warn`.
void CatchLibraryMessages();

}  // namespace Ovanta::Server::Log
