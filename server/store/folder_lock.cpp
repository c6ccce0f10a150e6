/*
 * Holds an exclusive `flock` on a file in the data folder for as long as its descriptor is open.
 */
#include "server/store/folder_lock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace Ovanta::Server {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "lock";
  // `O_CLOEXEC` keeps a program started by the server from inheriting the descriptor, and the lock
  // with it.
  _descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (_descriptor < 0) {
    throw std::system_error(errno, std::generic_category(), "Cannot open " + file.string());
  }
  if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;
  // Saved because `close` may change `errno`. A constructor that throws gets no destructor call,
  // so it closes the descriptor itself.
  const int error = errno;
  close(_descriptor);
  if (error == EWOULDBLOCK) {
    throw FolderTaken(
        fmt::format("Another server uses the data folder {}; give this one another with --data-dir",
                    std::filesystem::absolute(folder).lexically_normal().string()));
  }
  throw std::system_error(error, std::generic_category(), "Cannot lock " + file.string());
}

FolderLock::~FolderLock() { close(_descriptor); }

}  // namespace Ovanta::Server
