/// Reading and replacing whole files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// Throws `std::system_error`.
std::string ReadFile(const std::filesystem::path& file);

enum class FileAccess { Shared, OwnerOnly };

/// Writes `file` + "_temp", syncs it and renames it over `file`, so that a crash at any moment
/// leaves the old content or the new. Throws `std::system_error`.
void ReplaceFile(const std::filesystem::path& file, std::string_view content,
                 FileAccess access = FileAccess::Shared);

/// Adds to the end of `file`, which is made if need be. Throws `std::system_error`.
void AppendToFile(const std::filesystem::path& file, std::string_view content, FileAccess access);

}  // namespace Engine
