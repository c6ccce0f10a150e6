/*
 * Describes the server asset and answers with the player's stored address and port before the
 * asset's own.
 */
#include "game/core/config/server_config.h"

#include "engine/reflect/type_builder.h"
#include "engine/system/settings.h"
#include "game/core/names.h"
#include "toolkit/assets/asset_path.h"

namespace Ovanta::Config {

void ServerConfig::Describe(TypeBuilder<ServerConfig>& type) {
  type.Base<Engine::Asset>()
      .Attribute(AssetManagement::AssetPathAttribute("Configs/ServerConfig"))
      .Field("ip", &ServerConfig::ip)
      .Field("port", &ServerConfig::port)
      .Field("serverStopTime", &ServerConfig::serverStopTime)
      .Field("maxFrameBufferedCount", &ServerConfig::maxFrameBufferedCount)
      .Field("skipFrameTriggerDelta", &ServerConfig::skipFrameTriggerDelta);
}

// The address and the port are looked up separately, so a stored address can go with the built-in
// port.
std::string ServerConfig::GetIp() const { return Settings::GetString(PrefsKey::Server_IP, ip); }

int ServerConfig::GetPort() const { return Settings::GetInt(PrefsKey::Server_Port, port); }

DateTime ServerConfig::ServerStopTime() const {
  // For example, 86400 gives midnight UTC at the start of 2 January 1970.
  return FromUnixSeconds(static_cast<double>(serverStopTime));
}

}  // namespace Ovanta::Config
