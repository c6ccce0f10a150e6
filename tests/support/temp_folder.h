/// A folder that lasts as long as a test.
#pragma once

#include <filesystem>
#include <string_view>

namespace Testing {

class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& Path() const { return _path; }

  /// Writes a file below the folder, making the folders on its way, and returns its path.
  std::filesystem::path Write(const std::filesystem::path& name, std::string_view content) const;

 private:
  std::filesystem::path _path;
};

}  // namespace Testing
