/*
 * Reads, writes, copies and renames files, and words their sizes. Locations given as strings pass
 * through Fetch, which sorts out the scheme, while the Safe readers use the silent TryRead. The
 * text readers finish in AsText, which decodes UTF-8. Where a failure should become a log line and
 * an empty result, the work runs inside Logged; FileEquals, Copy and the refusal in ReadFrom let
 * exceptions out.
 */
#include "toolkit/utils/file_util.h"

#include <array>
#include <cmath>
#include <fstream>

#include "engine/assets/resources.h"
#include "engine/system/data_folder.h"
#include "engine/system/files.h"
#include "engine/text/formats.h"
#include "engine/text/unicode.h"
#include "toolkit/utils/file_util_detail.h"

namespace BrumelToolkit::Utils::FileUtil {
namespace {

namespace fs = std::filesystem;
using Detail::Logged;

constexpr std::array kSizeSuffixes{"Bytes", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};

// Turns only std::system_error, which includes filesystem errors, into nothing. Other exceptions
// pass through.
std::optional<std::string> TryRead(const Path& path) {
  try {
    return ReadFile(path);
  } catch (const std::system_error&) {
    return std::nullopt;
  }
}

// The mark is cut off before decoding, or it would stay as an invisible first character of the
// text.
std::string AsText(std::string_view bytes) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  return ByteArrToString(bytes);
}

std::string Fetch(std::string_view location) {
  constexpr std::string_view kLocal = "file://";
  if (location.starts_with(kLocal)) {
    location.remove_prefix(kLocal.size());
  } else if (location.find("://") != location.npos) {
    throw std::invalid_argument(fmt::format("{} is not a local file", location));
  }
  return ReadFile(location);
}

}  // namespace

std::string ByteArrToString(std::string_view bytes, const std::string& encoding) {
  return Decode(bytes, encoding);
}

std::string StringToByteArr(std::string_view content, const std::string& encoding) {
  return Encode(content, encoding);
}

// Opening empties an existing file, so a failure midway loses the old content.
bool WriteAllBytes(const Path& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary);
  file << bytes;
  // Closing flushes what is still buffered, so a late failure such as a full disk shows in the
  // check below.
  file.close();
  if (!file)
    Log::Error("Cannot write {}: {}", path.string(), std::generic_category().message(errno));
  return file.good();
}

// The text is encoded before the file is opened, so an unknown encoding is logged and leaves the
// existing file untouched.
bool WriteAllText(const Path& path, std::string_view contents, const std::string& encoding) {
  return Logged([&] { return WriteAllBytes(path, StringToByteArr(contents, encoding)); });
}

bool SafeWriteAllBytes(const Path& path, std::string_view bytes) {
  return Logged([&] {
    ReplaceFile(path, bytes);
    return true;
  });
}

bool SafeWriteAllText(const Path& path, std::string_view contents) {
  return SafeWriteAllBytes(path, StringToByteArr(contents));
}

// A missing file compares unequal to "" and gives nothing, without a look at the staging file. An
// empty one gives the staging file's bytes, or "" if that cannot be read.
std::optional<std::string> SafeReadAllBytes(const Path& path) {
  const auto bytes = TryRead(path);
  return bytes == "" ? TryRead(StagingFile(path)).value_or("") : bytes;
}

// Emptiness is judged after decoding, so a file that holds just a byte order mark also turns to
// the staging file.
std::optional<std::string> SafeReadAllText(const Path& path) {
  const auto bytes = TryRead(path);
  if (!bytes) return std::nullopt;
  const std::string text = AsText(*bytes);
  return text.empty() ? AsText(TryRead(StagingFile(path)).value_or("")) : text;
}

std::optional<std::string> ReadAllBytes(const std::string& path) {
  return Logged([&] { return std::optional(Fetch(path)); });
}

std::optional<std::string> ReadAllText(const std::string& path) {
  try {
    return AsText(Fetch(path));
  } catch (const std::exception& error) {
    Log::Error("read file error {0}, {1}", path, error.what());
    return std::nullopt;
  }
}

std::optional<std::string> ReadFromStreamingAssetPath(const std::string& path) {
  return Logged([&] { return std::optional(AsText(Fetch(path))); });
}

// The source is read in full first, so a failed read leaves the destination alone. An empty source
// still counts as read and writes an empty file.
bool CopyFromStream(const std::string& from, const Path& to) {
  const auto bytes = ReadAllBytes(from);
  return bytes && WriteAllBytes(to, *bytes);
}

bool CopyFromStream(const std::string& from, const Path& to, const std::string& fileName) {
  return CopyFromStream(from + "/" + fileName, to / fileName);
}

std::optional<std::string> ReadFrom(const Path& path) {
  // Both sides are resolved, so dots or links in the path are followed before the folders are
  // compared.
  const auto isIn = [&](const Path& folder) {
    return Detail::IsWithin(Detail::Resolve(path), Detail::Resolve(folder));
  };
  // There may be no data folder, in which case only the assets are considered.
  if (DataFolder::Path() && isIn(*DataFolder::Path())) {
    return Logged([&] { return std::optional(AsText(ReadFile(path))); });
  }
  if (isIn(Resources::Folder())) return ReadFromStreamingAssetPath(path);
  throw std::invalid_argument("try to read from path " + path.string());
}

bool RenameFile(const Path& path, const std::string& newName) {
  return Logged([&] {
    // A folder written as "a/b/" has no file name, so its last separator is dropped to get "a/b".
    const Path from = path.has_filename() ? path : path.parent_path();
    if (!fs::exists(from) || !from.has_filename()) return false;
    const Path to = from.parent_path() / newName;
    // Checked because a rename may silently replace an existing file. Giving the current name also
    // ends here, logged and false.
    if (fs::exists(to)) throw std::runtime_error(to.string() + " exists already");
    fs::rename(from, to);
    return true;
  });
}

// Comparing the sizes first avoids reading files that cannot be equal.
bool FileEquals(const Path& file1, const Path& file2) {
  return is_regular_file(file1) && is_regular_file(file2) && file_size(file1) == file_size(file2) &&
         ReadFile(file1) == ReadFile(file2);
}

void Copy(const Path& from, const Path& to, const std::string& fileName) {
  copy_file(from / fileName, to / fileName, fs::copy_options::overwrite_existing);
}

std::string SizeSuffix(std::int64_t value, int decimalPlaces) {
  // What would round to 1000 moves on too. Dividing by 1024 loses nothing in binary.
  const double limit = 1000 - 0.5 * std::pow(10, -decimalPlaces);
  const std::string format = fmt::format("N{}", decimalPlaces);
  // Made a double before taking the absolute value, since the lowest 64-bit integer has no
  // positive counterpart.
  double size = std::abs(static_cast<double>(value));
  std::size_t unit = 0;
  // With one decimal place the limit is 999.95, so 1000 bytes become 0.977 and read "1.0 KB". The
  // second condition stops at the last suffix.
  for (; size >= limit && unit + 1 < kSizeSuffixes.size(); ++unit) size /= 1024;
  return fmt::format("{}{} {}", value < 0 ? "-" : "", FormatNumber(size, format),
                     kSizeSuffixes[unit]);
}

}  // namespace BrumelToolkit::Utils::FileUtil
