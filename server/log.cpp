/*
 * Writes lines with a UTC time to standard error and limits the rate of those that go through
 * Warn. Warn refills a budget by the time passed, then either spends one line and hands the
 * message to Tell, or counts it as left out. Tell itself writes without asking the budget. The
 * budget is a single static object without a lock, so calls to Warn must not overlap.
 */
#include "server/log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <utility>

#include <fmt/core.h>
#include <google/protobuf/stubs/logging.h>

namespace Ovanta::Server::Log {
namespace {

using Clock = std::chrono::steady_clock;

/// A burst of this many lines, then one every few seconds.
constexpr double kBurst = 10;
constexpr std::chrono::seconds kRefill{6};

struct Budget {
  std::function<Clock::time_point()> now = Clock::now;
  double lines = kBurst;
  // Set by calling `now`, so it must be declared after it; a budget with another clock then starts
  // at that clock's time.
  Clock::time_point filled = now();
  int leftOut = 0;
};

Budget& TheBudget() {
  static Budget budget;
  return budget;
}

/// Such as "2026-12-30T02:20:01Z".
std::string Now() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[32];
  return {text, std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts)};
}

void FromLibrary(google::protobuf::LogLevel, const char*, int, const std::string& message) {
  Warn(message);
}

}  // namespace

bool Warn(std::string_view message) {
  Budget& budget = TheBudget();
  const Clock::time_point now = budget.now();
  // From an empty budget, 9 seconds add 9 / 6 = 1.5 lines: one is written and 0.5 is kept. A long
  // silence adds no more than the full burst.
  budget.lines =
      std::min(kBurst, budget.lines + std::chrono::duration<double>(now - budget.filled) /
                                          std::chrono::duration<double>(kRefill));
  budget.filled = now;
  if (budget.lines < 1) {
    ++budget.leftOut;
    return false;
  }
  budget.lines -= 1;
  if (budget.leftOut > 0) {
    Tell(fmt::format("{} ({} lines before this were left out)", message,
                     std::exchange(budget.leftOut, 0)));
  } else {
    Tell(message);
  }
  return true;
}

void Tell(std::string_view message) {
  fmt::print(stderr, "{} {}\n", Now(), message);
  std::fflush(stderr);
}

void SetClock(std::function<Clock::time_point()> clock) {
  TheBudget() = Budget{.now = clock ? std::move(clock) : Clock::now};
}

void CatchLibraryMessages() { google::protobuf::SetLogHandler(&FromLibrary); }

}  // namespace Ovanta::Server::Log
