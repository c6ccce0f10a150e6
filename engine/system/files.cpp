/*
 * Reads, replaces and appends to files through POSIX descriptors. The File class opens in its
 * constructor, closes in its destructor and turns a failed step into an exception that names the
 * step and the path. ReplaceFile() uses it to write beside the target and sync before the rename,
 * then to sync the folder.
 */
#include "engine/system/files.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// An open file whose every step is checked.
class File {
 public:
  File(fs::path path, int flags, FileAccess access = FileAccess::Shared) : _path(std::move(path)) {
    const bool isPrivate = access == FileAccess::OwnerOnly;
    _descriptor = Check(open(_path.c_str(), flags | O_CLOEXEC, isPrivate ? 0600 : 0666), "open");
    // The file may have been there already, with a wider mode.
    if (isPrivate && fchmod(_descriptor, 0600) != 0) {
      // No destructor runs when the constructor throws, so the descriptor is closed here.
      close(_descriptor);
      Check(-1, "protect");
    }
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() { close(_descriptor); }

  std::string ReadAll() const {
    std::string content;
    char block[1 << 14];
    while (const auto count =
               Check(TEMP_FAILURE_RETRY(read(_descriptor, block, sizeof block)), "read")) {
      content.append(block, count);
    }
    return content;
  }

  void Write(std::string_view rest) const {
    while (!rest.empty()) {
      // A write may take only part: if 4 of 10 bytes went out, the loop goes on with the other 6.
      rest.remove_prefix(
          Check(TEMP_FAILURE_RETRY(write(_descriptor, rest.data(), rest.size())), "write"));
    }
  }

  void Sync() const { Check(fsync(_descriptor), "sync"); }

 private:
  template <class Result>
  Result Check(Result result, const std::string& step) const {
    if (result >= 0) return result;
    throw std::system_error(errno, std::generic_category(),
                            "Cannot " + step + " " + _path.string());
  }

  fs::path _path;
  int _descriptor = -1;
};

}  // namespace

std::string ReadFile(const fs::path& file) { return File(file, O_RDONLY).ReadAll(); }

void ReplaceFile(const fs::path& file, std::string_view content, FileAccess access) {
  const fs::path staged = StagingFile(file);
  try {
    const File stage(staged, O_WRONLY | O_CREAT | O_TRUNC, access);
    stage.Write(content);
    // Synced before the rename, so that the new name cannot reach the disk ahead of its content.
    stage.Sync();
    fs::rename(staged, file);
  } catch (...) {
    unlink(staged.c_str());
    throw;
  }
  // Makes the rename itself durable. A bare file name has an empty parent path, hence the absolute
  // one.
  File(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

void AppendToFile(const fs::path& file, std::string_view content, FileAccess access) {
  File(file, O_WRONLY | O_CREAT | O_APPEND, access).Write(content);
}

}  // namespace Engine
