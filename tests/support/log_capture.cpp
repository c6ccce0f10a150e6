/*
 * Sorts redirected log lines by level under a lock, since any thread may log. Taking lines empties
 * their list, so the destructor reports just the errors left over.
 */
#include "tests/support/log_capture.h"

#include <utility>

#include <gtest/gtest.h>

namespace Testing {

using Engine::Log::Level;

LogCapture::LogCapture() {
  Engine::Log::Redirect([this](Level level, std::string_view text) {
    const std::scoped_lock lock(_mutex);
    _lines[static_cast<int>(level)].emplace_back(text);
  });
}

LogCapture::~LogCapture() {
  // Comes first, because the redirection holds `this`.
  Engine::Log::Redirect(nullptr);
  for (const std::string& line : TakeErrors()) ADD_FAILURE() << "Unexpected error: " << line;
}

std::vector<std::string> LogCapture::Take(Level level) {
  const std::scoped_lock lock(_mutex);
  return std::exchange(_lines[static_cast<int>(level)], {});
}

}  // namespace Testing
