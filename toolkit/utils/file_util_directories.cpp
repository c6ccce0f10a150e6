/*
 * Copies a folder tree and, on request, makes the destination mirror it. Both paths are resolved
 * first, so that overlapping folders are recognised and the paths built during the copy match
 * those found when deleting. CopyDirectory collects each destination path it produces in a set,
 * and DeleteOthers removes what is not in it.
 */
#include <set>
#include <vector>

#include <fnmatch.h>

#include "toolkit/utils/file_util_detail.h"

namespace BrumelToolkit::Utils::FileUtil {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMetaEnding = ".meta";

/// Listed in full before anything changes, each folder ahead of what it holds.
std::vector<Path> Below(const Path& folder) {
  return {fs::recursive_directory_iterator(folder), fs::recursive_directory_iterator()};
}

// A "[" in the filter is wrapped as "[[]" to stand for itself, so "a[1].txt" matches just that
// name. FNM_NOESCAPE does the same for a backslash.
bool Matches(const Path& file, const std::string& filter) {
  // By custom "*.*" also takes names without a dot. Only * and ? are wild.
  if (filter == "*.*") return true;
  std::string pattern;
  for (const char c : filter) pattern += c == '[' ? std::string("[[]") : std::string(1, c);
  return fnmatch(pattern.c_str(), file.filename().c_str(), FNM_NOESCAPE) == 0;
}

bool IsMetaFile(const Path& path) { return path.native().ends_with(kMetaEnding); }

// A path may already be gone with its parent folder; remove_all then does nothing. With
// keepMetaFiles, "a.png.meta" stays as long as "a.png" was copied.
void DeleteOthers(const Path& folder, const std::set<Path>& kept, bool keepMetaFiles) {
  for (const Path& path : Below(folder)) {
    const std::string& name = path.native();
    const bool describesKept = keepMetaFiles && IsMetaFile(path) && !is_directory(path) &&
                               kept.contains(name.substr(0, name.size() - kMetaEnding.size()));
    if (!kept.contains(path) && !describesKept) remove_all(path);
  }
}

}  // namespace

void CopyDirectory(const Path& sourcePath, const Path& destinationPath,
                   const std::string& fileFilter, bool skipMetaFile, bool sync) {
  // A source that is missing or not a folder ends the call quietly, before the destination is
  // created.
  if (!is_directory(sourcePath)) return;
  const Path source = Detail::Resolve(sourcePath);
  const Path destination = Detail::Resolve(destinationPath);
  if (source == destination) return;
  // For a source "/a/b" and a destination "/a", the source would be among the extras to delete.
  // Without sync that pairing is allowed.
  if (sync && Detail::IsWithin(source, destination)) {
    throw std::invalid_argument(fmt::format("Mirroring into {} would delete its source {}",
                                            destination.string(), source.string()));
  }

  const std::vector<Path> entries = Below(source);
  const bool isNested = Detail::IsWithin(destination, source);
  create_directories(destination);
  std::set<Path> copied;
  for (const Path& from : entries) {
    // Or every call would copy the last one's copy too.
    if (isNested && Detail::IsWithin(from, destination)) continue;
    const Path to = destination / from.lexically_relative(source);
    if (is_directory(from)) {
      create_directories(to);
    } else if (Matches(from, fileFilter) && !(skipMetaFile && IsMetaFile(from))) {
      copy_file(from, to, fs::copy_options::overwrite_existing);
    } else {
      // Skipped files stay out of the set, so with sync a destination file of the same name that
      // the filter rejects is deleted.
      continue;
    }
    // Folders are recorded too, or DeleteOthers would remove them with their contents.
    copied.insert(to);
  }
  if (sync) DeleteOthers(destination, copied, skipMetaFile);
}

}  // namespace BrumelToolkit::Utils::FileUtil
