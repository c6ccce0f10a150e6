/*
 * Reads whole files and moves them out of the way, with failures thrown rather than returned.
 */
#include "server/storage.h"

#include <cerrno>
#include <fstream>
#include <system_error>

#include <fmt/core.h>

namespace Ovanta::Server {

namespace fs = std::filesystem;

std::optional<std::string> ReadIfPresent(const fs::path& file) {
  if (!fs::exists(file)) return std::nullopt;
  // An empty file gives an empty string, not `nullopt`. A file that turns out shorter than its
  // size fails the read and throws.
  std::string content(fs::file_size(file), '\0');
  if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content))) {
    throw std::system_error(errno, std::generic_category(), "Cannot read " + file.string());
  }
  return content;
}

std::string Absolute(const fs::path& path) {
  return fs::absolute(path).lexically_normal().string();
}

fs::path SetAside(const fs::path& file, std::string_view suffix) {
  fs::path aside = file.string() + "." + std::string(suffix);
  // A rename would replace a file of that name, so a free one is sought first.
  for (int number = 2; fs::exists(aside); ++number) {
    aside = fmt::format("{}.{}.{}", file.string(), suffix, number);
  }
  fs::rename(file, aside);
  return aside;
}

}  // namespace Ovanta::Server
