/// Paths that hold on any machine, with "{0}" in the place of the data folder. Converting one
/// throws `std::logic_error` while no data folder is open, and never touches the disk.
#pragma once

#include <string>

namespace BrumelToolkit::ConfigTool::PathUtils {

/// A path that is not absolute only has its backslashes turned.
std::string ToProjectRelativePath(std::string absolutePath);

/// A path that does not start with "{0}/" stays as it is.
std::string ToAbsolutePath(const std::string& relativePath);

}  // namespace BrumelToolkit::ConfigTool::PathUtils
