/*
 * Edits the server address that is kept in the settings under two keys, one for the IP and one for
 * the port. `Refresh` fills the fields from `ServerConfig`, saving writes both keys and closes the
 * window, and clearing deletes both and fills the fields again.
 */
#include "game/flow/settings/server_settings_window.h"

#include <fmt/core.h>

#include "engine/reflect/type_builder.h"
#include "engine/system/settings.h"
#include "engine/text/formats.h"
#include "game/core/config/server_config.h"
#include "game/core/names.h"
#include "game/flow/dialogs/ui_toast.h"

namespace Ovanta::UI {
namespace {

constexpr int kHighestPort = 65535;

std::string Caption(std::string_view name, std::string_view key) {
  // The presence of the key decides, not its value: for the port this gives `Port(DevicePrefs)`
  // when one is stored, and `Port(LocalSettings)` when none is.
  return fmt::format("{}({})", name, Settings::HasKey(key) ? "DevicePrefs" : "LocalSettings");
}

}  // namespace

void ServerSettingsWindow::Describe(TypeBuilder<ServerSettingsWindow>& type) {
  type.Base<UiViewBase>()
      .Attribute(AssetPathAttribute("UI/Prefabs/ServerSettingsWindow"))
      .Field("ipLabel", &ServerSettingsWindow::ipLabel)
      .Field("portLabel", &ServerSettingsWindow::portLabel)
      .Field("ipInput", &ServerSettingsWindow::ipInput)
      .Field("portInput", &ServerSettingsWindow::portInput)
      .Handler("OnSaveButtonClick", &ServerSettingsWindow::OnSaveButtonClick)
      .Handler("ClearPlayerPref", &ServerSettingsWindow::ClearPlayerPref);
}

void ServerSettingsWindow::Refresh() {
  ipLabel->text = Caption("IP", PrefsKey::Server_IP);
  portLabel->text = Caption("Port", PrefsKey::Server_Port);
  const auto config = AssetManagement::Asset::Load<Config::ServerConfig>();
  ipInput->SetText(config->GetIp());
  portInput->SetText(std::to_string(config->GetPort()));
}

void ServerSettingsWindow::OnSaveButtonClick() {
  const std::optional<int> port = ParseInt(portInput->GetText());
  // Tested ahead of both writes, so that a bad port cannot leave a new IP stored beside the old
  // port. 1 and 65535 pass, 0 and 65536 do not.
  if (!port || *port < 1 || *port > kHighestPort) {
    TellPlayer("server_port_invalid");
    return;
  }
  Settings::SetString(PrefsKey::Server_IP, ipInput->GetText());
  Settings::SetInt(PrefsKey::Server_Port, *port);
  Settings::Save();
  Close(this).Forget();
}

void ServerSettingsWindow::ClearPlayerPref() {
  Settings::DeleteKey(PrefsKey::Server_IP);
  Settings::DeleteKey(PrefsKey::Server_Port);
  Refresh();
}

}  // namespace Ovanta::UI
