/// A program that a test has started.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace Drive {

/// Runs one of the project's programs, with all its output going to a file. It is killed, if it
/// still runs, with this object or with the test.
class Process {
 public:
  Process(const std::string& program, std::vector<std::string> arguments,
          std::filesystem::path outputFile);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process() { Kill(); }

  /// Its exit status, or 128 and the number of the signal that ended it.
  int Wait();
  bool HasEnded();
  /// Asks it to end, and waits.
  int Stop();
  void Kill();

  std::string Output() const;

 private:
  void Reap(int options);

  std::filesystem::path _outputFile;
  pid_t _id = -1;
  std::optional<int> _status;
};

}  // namespace Drive
