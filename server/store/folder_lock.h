/// One server a data folder: two would give out the same ids and overwrite each other's changes.
#pragma once

#include <filesystem>
#include <stdexcept>

namespace Ovanta::Server {

class FolderTaken final : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Held from construction to destruction, and let go by the system when the process ends however
/// it ends, so that a crash leaves nothing to clean up.
class FolderLock final {
 public:
  /// Makes the folder if it is missing. Throws `FolderTaken`, naming the folder, when another
  /// process holds it, and changes nothing in it then.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int _descriptor;
};

}  // namespace Ovanta::Server
