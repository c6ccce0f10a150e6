/// The server's log, on standard error, each line with the time in UTC. A peer can provoke some of
/// the complaints at will, so they are limited in rate.
#pragma once

#include <chrono>
#include <functional>
#include <string_view>

namespace Ovanta::Server::Log {

/// Writes a line, unless too many came just before it, and says whether it did. What was left out
/// is counted in the next.
bool Warn(std::string_view message);
/// Writes a line that only the operator's actions cause, such as the stop, whatever came before.
void Tell(std::string_view message);

/// The clock that paces the lines: the system's, unless a test sets one of its own to hold time
/// still or move it on. Setting a clock, or none for the system's again, starts a new burst.
void SetClock(std::function<std::chrono::steady_clock::time_point()> clock);

/// Sends the protobuf library's messages, which a peer provokes with a malformed request, to
/// `Warn`.
void CatchLibraryMessages();

}  // namespace Ovanta::Server::Log
