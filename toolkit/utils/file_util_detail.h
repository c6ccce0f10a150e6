/// What the source files of `FileUtil` share.
#pragma once

#include <algorithm>

#include "engine/core/log.h"
#include "engine/system/files.h"
#include "toolkit/utils/file_util.h"

namespace BrumelToolkit::Utils::FileUtil::Detail {

/// Absolute, with links and dots followed as far as the path exists, and no separator at its end.
inline Path Resolve(const Path& path) {
  const Path resolved = weakly_canonical(absolute(path));
  return resolved.has_filename() ? resolved : resolved.parent_path();
}

/// Of two resolved paths. A folder is within itself.
inline bool IsWithin(const Path& path, const Path& folder) {
  return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first ==
         folder.end();
}

/// The result of `action`; false or nothing, after logging why, when it throws.
template <class Action>
auto Logged(Action action) {
  decltype(action()) result{};
  Log::Guarded([&] { result = action(); });
  return result;
}

}  // namespace BrumelToolkit::Utils::FileUtil::Detail
