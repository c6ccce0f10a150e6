/// The folder in which the game keeps what outlasts a run, and the device's identity.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

namespace DataFolder {

/// $XDG_DATA_HOME/ovanta, or the same below ~/.local/share.
std::filesystem::path Default();

/// Makes the folder if need be, and uses it from now on. Call it before anything is stored. Throws
/// `std::system_error`.
void Open(const std::filesystem::path& folder);

/// Nothing until a folder is opened; until then nothing is written anywhere.
const std::optional<std::filesystem::path>& Path();

}  // namespace DataFolder

/// Random, made once and kept in the data folder. It is all that identifies the account, so it is
/// never logged.
const std::string& DeviceId();

/// 32 random lower-case hex digits.
std::string NewUuid();

/// A setting from the environment; nothing when it is unset or empty.
std::optional<std::string> EnvironmentSetting(const char* name);

}  // namespace Engine
