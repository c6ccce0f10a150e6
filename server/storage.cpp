#include "server/storage.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <system_error>

#include <unistd.h>

namespace Ovanta::Server {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& step, const fs::path& file, int error = errno) {
  throw std::system_error(error, std::generic_category(), "Cannot " + step + " " + file.string());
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
  std::string staged = file.string() + ".XXXXXX";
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
}

}  // namespace Ovanta::Server
