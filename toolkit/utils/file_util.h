/// Reading, writing and copying files. Bytes are held in a `std::string`. Unless a function says
/// that it throws, a failure is logged and gives false or nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/prelude.h"

namespace BrumelToolkit::Utils::FileUtil {

using Path = std::filesystem::path;

inline const std::string kUtf8NoBom = "UTF-8";

/// Both throw for an unknown encoding.
std::string ByteArrToString(std::string_view bytes, const std::string& encoding = kUtf8NoBom);
std::string StringToByteArr(std::string_view content, const std::string& encoding = kUtf8NoBom);

bool WriteAllBytes(const Path& path, std::string_view bytes);
bool WriteAllText(const Path& path, std::string_view contents,
                  const std::string& encoding = kUtf8NoBom);

/// These go through the file's staging file, its path with "_temp" added, so a crash leaves the old
/// content or the new.
bool SafeWriteAllBytes(const Path& path, std::string_view bytes);
bool SafeWriteAllText(const Path& path, std::string_view contents);

/// These turn to the staging file when the file is empty, and log nothing.
std::optional<std::string> SafeReadAllBytes(const Path& path);
std::optional<std::string> SafeReadAllText(const Path& path);

/// These fetch a local or packaged file by its path, with or without "file://". Any other scheme is
/// refused.
std::optional<std::string> ReadAllBytes(const std::string& path);
std::optional<std::string> ReadAllText(const std::string& path);
std::optional<std::string> ReadFromStreamingAssetPath(const std::string& path);
bool CopyFromStream(const std::string& from, const Path& to);
bool CopyFromStream(const std::string& from, const Path& to, const std::string& fileName);

/// The text of a file in the data folder or among the assets. Throws for any other path.
std::optional<std::string> ReadFrom(const Path& path);

/// Renames a file or a folder within its folder, never over another. A path that is neither gives
/// false without a log line.
bool RenameFile(const Path& path, const std::string& newName);

/// False when either is missing. Throws when one cannot be read.
bool FileEquals(const Path& file1, const Path& file2);

/// Overwrites. Throws.
void Copy(const Path& from, const Path& to, const std::string& fileName);

/// Copies every folder, and the files whose names match `fileFilter` (with * and ?). `skipMetaFile`
/// leaves ".meta" files out; `sync` then deletes whatever else the destination holds, apart from
/// the skipped ".meta" files of what was copied. Throws, also for mirroring into a folder that
/// contains the source.
void CopyDirectory(const Path& sourcePath, const Path& destinationPath,
                   const std::string& fileFilter, bool skipMetaFile, bool sync);

/// Such as "1.5 KB".
std::string SizeSuffix(std::int64_t value, int decimalPlaces);

}  // namespace BrumelToolkit::Utils::FileUtil
