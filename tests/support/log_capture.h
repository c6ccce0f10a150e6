/// Collects the log while a test runs.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace Testing {

/// An error line that the test never took fails the test.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  /// Each returns the lines of its level since the last call.
  std::vector<std::string> TakeErrors() { return Take(Engine::Log::Level::Error); }
  std::vector<std::string> TakeWarnings() { return Take(Engine::Log::Level::Warning); }
  std::vector<std::string> TakeInfos() { return Take(Engine::Log::Level::Info); }

 private:
  std::vector<std::string> Take(Engine::Log::Level level);

  std::mutex _mutex;
  std::vector<std::string> _lines[3];
};

}  // namespace Testing
