/// The server's file operations. All throw `std::system_error`.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Ovanta::Server {

std::optional<std::string> ReadIfPresent(const std::filesystem::path& file);

/// A crash or a power cut at any moment leaves the old content or the new. Only the owner can read
/// the file.
void ReplacePrivately(const std::filesystem::path& file, std::string_view content);
/// Removes the staged copies that a crash in `ReplacePrivately` left beside the file.
void RemoveStaged(const std::filesystem::path& file);

/// Adds to the end of the file, which only the owner can read, and syncs it, and the folder too
/// when the file is new. A failure leaves the file as it was.
void AppendPrivately(const std::filesystem::path& file, std::string_view content);

/// Moves the file to the first free name of `file.suffix`, `file.suffix.2` and so on, and returns
/// that name. Nothing set aside earlier is overwritten.
std::filesystem::path SetAside(const std::filesystem::path& file, std::string_view suffix);

}  // namespace Ovanta::Server
