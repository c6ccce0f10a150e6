#include "server/storage.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Ovanta::Server {
namespace {

namespace fs = std::filesystem;

/// What `mkstemp` replaces with six letters or digits.
constexpr std::string_view kStagedPattern = "XXXXXX";

/// A staged copy is hidden, and says what it is, so that no copy an operator makes by hand, such as
/// `accounts.json.backup`, is ever taken for one and removed.
std::string StagedPrefix(const fs::path& file) {
  return "." + file.filename().string() + ".unfinished-";
}

fs::path StagedPattern(const fs::path& file) {
  return file.parent_path() / (StagedPrefix(file) + std::string(kStagedPattern));
}

bool IsStagedCopy(const fs::path& file, const fs::path& candidate) {
  const std::string prefix = StagedPrefix(file);
  const std::string name = candidate.filename().string();
  return name.size() == prefix.size() + kStagedPattern.size() && name.starts_with(prefix) &&
         std::all_of(name.begin() + std::ssize(prefix), name.end(),
                     [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)); });
}

[[noreturn]] void Fail(const std::string& step, const fs::path& file, int error = errno) {
  throw std::system_error(error, std::generic_category(), "Cannot " + step + " " + file.string());
}

/// A file's name is in its folder, which needs a sync of its own for a new name to survive a power
/// cut.
void SyncFolder(const fs::path& file) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) Fail("sync the folder of", file);
  const int error = fsync(descriptor) != 0 ? errno : 0;
  close(descriptor);
  if (error != 0) Fail("sync the folder of", file, error);
}

}  // namespace

std::optional<std::string> ReadIfPresent(const fs::path& file) {
  if (!fs::exists(file)) return std::nullopt;
  std::string content(fs::file_size(file), '\0');
  if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content))) {
    Fail("read", file);
  }
  return content;
}

void ReplacePrivately(const fs::path& file, std::string_view content) {
  std::string staged = StagedPattern(file).string();
  const int descriptor = mkstemp(staged.data());
  if (descriptor < 0) Fail("write", file);
  const std::unique_ptr<FILE, int (*)(FILE*)> stream(fdopen(descriptor, "w"), fclose);
  if (!stream || fwrite(content.data(), 1, content.size(), stream.get()) != content.size() ||
      fflush(stream.get()) != 0 || fsync(descriptor) != 0 ||
      rename(staged.c_str(), file.c_str()) != 0) {
    const int error = errno;
    if (!stream) close(descriptor);
    unlink(staged.c_str());
    Fail("write", file, error);
  }
  SyncFolder(file);
}

void RemoveStaged(const fs::path& file) {
  for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path())) {
    if (entry.is_regular_file() && IsStagedCopy(file, entry.path())) fs::remove(entry.path());
  }
}

void AppendPrivately(const fs::path& file, std::string_view content) {
  const int descriptor = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (descriptor < 0) Fail("write", file);
  // The length before is what a failure cuts the file back to, so without it nothing is written.
  struct stat before{};
  if (fstat(descriptor, &before) != 0) {
    const int error = errno;
    close(descriptor);
    Fail("write", file, error);
  }
  std::size_t written = 0;
  bool isWhole = true;
  while (isWhole && written < content.size()) {
    const ssize_t count = write(descriptor, content.data() + written, content.size() - written);
    isWhole = count > 0 || (count < 0 && errno == EINTR);
    written += std::max<ssize_t>(count, 0);
  }
  if (!isWhole || fdatasync(descriptor) != 0) {
    const int error = errno;
    // A torn line would spoil the next one.
    if (ftruncate(descriptor, before.st_size) == 0) fdatasync(descriptor);
    close(descriptor);
    Fail("write", file, error);
  }
  if (close(descriptor) != 0) Fail("write", file);
  // The file was new, or emptied by a crash before its first line.
  if (before.st_size == 0) SyncFolder(file);
}

fs::path SetAside(const fs::path& file, std::string_view suffix) {
  fs::path aside = file.string() + "." + std::string(suffix);
  for (int number = 2; fs::exists(aside); ++number) {
    aside = fmt::format("{}.{}.{}", file.string(), suffix, number);
  }
  fs::rename(file, aside);
  return aside;
}

}  // namespace Ovanta::Server
