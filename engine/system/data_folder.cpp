/*
 * Finds and opens the folder for lasting data and supplies the device id. Open() stores both in
 * one shared Installation, replacing an id that DeviceId() made up earlier, so it belongs before
 * the first use of the id. Without an opened folder the id lasts for the run only.
 */
#include "engine/system/data_folder.h"

#include <cstdlib>

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/system/files.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

struct Installation {
  std::optional<fs::path> folder;
  std::string deviceId;
};

std::string LoadDeviceId(const fs::path& file) {
  std::string id = fs::exists(file) ? ReadFile(file) : "";
  // For a blank file the search gives npos, and npos + 1 is 0, so all is erased and a new id is
  // made.
  id.erase(id.find_last_not_of(" \r\n") + 1);
  if (!id.empty()) return id;
  id = NewUuid();
  try {
    ReplaceFile(file, id + "\n", FileAccess::OwnerOnly);
  } catch (const std::system_error& error) {
    // A folder that takes no new file still plays, on an account that the next start cannot find.
    Log::Warning("The device id cannot be kept in {}, so this run's account will not be kept: {}",
                 file.parent_path().string(), error.what());
  }
  return id;
}

}  // namespace

fs::path DataFolder::Default() {
  if (const auto home = EnvironmentSetting("XDG_DATA_HOME")) return fs::path(*home) / "ovanta";
  return fs::path(EnvironmentSetting("HOME").value_or(".")) / ".local/share/ovanta";
}

void DataFolder::Open(const fs::path& folder) {
  fs::create_directories(folder);
  // Made absolute, so that a later change of the working directory does not move it.
  Service<Installation>() = {fs::absolute(folder), LoadDeviceId(folder / "device-id")};
}

const std::optional<fs::path>& DataFolder::Path() { return Service<Installation>().folder; }

const std::string& DeviceId() {
  std::string& id = Service<Installation>().deviceId;
  if (id.empty()) id = NewUuid();
  return id;
}

std::string NewUuid() {
  std::string text = to_string(boost::uuids::random_generator()());
  // Drops the 4 hyphens of the 36 characters.
  std::erase(text, '-');
  return text;
}

std::optional<std::string> EnvironmentSetting(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return value;
}

}  // namespace Engine
