/*
 * Converts between absolute paths and paths relative to the data folder by text alone. `DataPath`
 * must end with a separator, because both directions join or compare against it.
 */
#include "toolkit/config_tool/path_utils.h"

#include <algorithm>
#include <stdexcept>

#include "engine/system/data_folder.h"

namespace BrumelToolkit::ConfigTool::PathUtils {
namespace {

constexpr std::string_view kPrefix = "{0}/";

/// With a separator at its end.
std::string DataPath() {
  const auto& folder = Engine::DataFolder::Path();
  if (!folder) throw std::logic_error("No data folder is open");
  return (*folder / "").lexically_normal();
}

}  // namespace

std::string ToProjectRelativePath(std::string absolutePath) {
  std::ranges::replace(absolutePath, '\\', '/');
  if (!absolutePath.starts_with('/')) return absolutePath;
  std::string relative(kPrefix);
  std::string level = DataPath();
  // The climb ends at the root, with which every absolute path starts.
  for (; !absolutePath.starts_with(level); relative += "../") {
    // The search starts before the closing separator: "/a/b/" becomes "/a/", so "/a/c.x" ends as
    // "{0}/../c.x".
    level.erase(level.rfind('/', level.size() - 2) + 1);
  }
  return relative + absolutePath.substr(level.size());
}

std::string ToAbsolutePath(const std::string& relativePath) {
  // Any "../" after the prefix stays in the result unresolved.
  return relativePath.starts_with(kPrefix) ? DataPath() + relativePath.substr(kPrefix.size())
                                           : relativePath;
}

}  // namespace BrumelToolkit::ConfigTool::PathUtils
