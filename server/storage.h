/// The server's file operations. All throw `std::system_error`.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Ovanta::Server {

std::optional<std::string> ReadIfPresent(const std::filesystem::path& file);

/// The path as the operator is told it: from the root, without "." or "..".
std::string Absolute(const std::filesystem::path& path);

/// Moves the file to the first free name of `file.suffix`, `file.suffix.2` and so on, and returns
/// that name. Nothing set aside earlier is overwritten.
std::filesystem::path SetAside(const std::filesystem::path& file, std::string_view suffix);

}  // namespace Ovanta::Server
