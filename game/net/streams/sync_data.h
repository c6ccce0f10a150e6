/// Pushed data as records.
#pragma once

#include <memory>

#include "game/net/protocol/messages_fwd.h"

namespace Ovanta::Network::SyncData {

using SharedFrame = std::shared_ptr<const ProtoSync::SyncFrame>;

struct SyncDataBase {};

struct SyncFrameData : SyncDataBase {
  /// Throws `std::runtime_error` when the envelope holds no frame.
  static SyncFrameData Deserialize(const ProtoSync::Sync& envelope);

  SharedFrame syncFrame;
};

struct SyncSeasonEndData : SyncDataBase {};

struct SyncSeasonStartData : SyncDataBase {};

}  // namespace Ovanta::Network::SyncData
