/*
 * Owns a uniquely named folder that lives as long as the object.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace Testing {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::string pattern = fs::temp_directory_path() / "ovanta-test-XXXXXX";
  // `mkdtemp` writes the final name over the X's, so `_path` is set only afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("Cannot make " + pattern);
  _path = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  fs::remove_all(_path, ignored);
}

fs::path TempFolder::Write(const fs::path& name, std::string_view content) const {
  const fs::path file = _path / name;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
  return file;
}

}  // namespace Testing
