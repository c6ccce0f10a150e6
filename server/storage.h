/// The server's two file operations. Both throw `std::system_error`.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Ovanta::Server {

std::optional<std::string> ReadIfPresent(const std::filesystem::path& file);

/// A crash at any moment leaves the old content or the new. Only the owner can read the file.
void ReplacePrivately(const std::filesystem::path& file, std::string_view content);

}  // namespace Ovanta::Server
