/// Where the game server is, and how many of its frames are buffered.
#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/asset.h"
#include "engine/text/date_time.h"
#include "game/prelude.h"

namespace Ovanta::Config {

class ServerConfig final : public Engine::Asset {
 public:
  static void Describe(TypeBuilder<ServerConfig>& type);

  /// What the player has stored, or else the built-in value.
  std::string GetIp() const;
  int GetPort() const;
  DateTime ServerStopTime() const;

  std::string ip = "127.0.0.1";
  int port = 8385;
  std::int64_t serverStopTime = 0;  ///< Seconds since 1970 UTC.
  /// Play starts with this many frames buffered.
  int maxFrameBufferedCount = 60;
  /// With this many more, the buffer drops its oldest down to the maximum.
  int skipFrameTriggerDelta = 10;
};

}  // namespace Ovanta::Config
