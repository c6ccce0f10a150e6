/// The keys of the stored settings, and the folders of the templates.
#pragma once

#include <string>
#include <string_view>

namespace Ovanta {

namespace PrefsKey {
// Values already stored are found by these exact strings, so changing one orphans what was saved
// under it.
inline constexpr std::string_view ServerStopTime = "ServerStopTime";
inline constexpr std::string_view LastInputAccountName = "LastInputAccountName";
inline constexpr std::string_view Setting_MusicVolume = "Setting_MusicVolume";
inline constexpr std::string_view Setting_SoundVolume = "Setting_SoundVolume";
inline constexpr std::string_view Server_IP = "Server_IP";
inline constexpr std::string_view Server_Port = "Server_Port";
}  // namespace PrefsKey

namespace Prefix {
// The closing slash belongs to the path, because the functions below append the name directly:
// "Menu" gives "UI/Prefabs/Menu". An empty name gives the bare folder.
inline constexpr std::string_view UiTemplatePath = "UI/Prefabs/";
inline constexpr std::string_view AttachTemplatePath = "BodyAttaches/Prefabs/";

inline std::string UiTemplate(std::string_view n) { return std::string(UiTemplatePath).append(n); }
inline std::string AttachTemplate(std::string_view n) {
  return std::string(AttachTemplatePath).append(n);
}
}  // namespace Prefix

}  // namespace Ovanta
