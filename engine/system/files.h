/// Reading and replacing whole files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// Throws `std::system_error`.
std::string ReadFile(const std::filesystem::path& file);

enum class FileAccess { Shared, OwnerOnly };

/// Where `ReplaceFile` stages the new content of `file`: its path with "_temp" added.
inline std::filesystem::path StagingFile(const std::filesystem::path& file) {
  return file.string() + "_temp";
}

/// Writes the staging file, syncs it and renames it over `file`, so that a crash at any moment
/// leaves the old content or the new. Throws `std::system_error`.
void ReplaceFile(const std::filesystem::path& file, std::string_view content,
                 FileAccess access = FileAccess::Shared);

/// Adds to the end of `file`, which is made if need be. Throws `std::system_error`.
void AppendToFile(const std::filesystem::path& file, std::string_view content, FileAccess access);

}  // namespace Engine
