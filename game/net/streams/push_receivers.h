/// The receivers of the member status and of the season's end. Each registers a copy of itself
/// with the game's proxy, and its `Dispose` ends the stream's handling.
#pragma once

#include "engine/core/handler.h"
#include "game/net/cache/client_cache.h"
#include "game/net/streams/sync_stream.h"
#include "game/world/data/game_data_buffer.h"

namespace Ovanta::Network::Client {

/// Keeps the local player's record, the season's countdown and the ranks up to date.
class FetchLocalPlayerStatus final : public ISyncStreamReceiver {
 public:
  FetchLocalPlayerStatus(std::shared_ptr<ClientCache> cache,
                         std::shared_ptr<GamePlay::DataDriven::GameDataBuffer> buffer)
      : _cache(std::move(cache)), _buffer(std::move(buffer)) {}

  /// A registered one over the hub's services.
  static std::shared_ptr<FetchLocalPlayerStatus> Start();
  /// Throws `std::logic_error` before the join, and without the local player's record.
  void Register() const;
  void Dispose() override;

  ServerCommand CommandType() const override { return ServerCommand::SyncMemberBase; }
  void OnSyncStreamDataReceived(const ProtoSync::Sync& syncData) override;

 private:
  std::shared_ptr<PlayerData> LocalPlayer() const;

  std::shared_ptr<ClientCache> _cache;
  std::shared_ptr<GamePlay::DataDriven::GameDataBuffer> _buffer;
};

class ObserveSeasonEnd final : public ISyncStreamReceiver {
 public:
  explicit ObserveSeasonEnd(Handler<> onSeasonEnd) : _onSeasonEnd(std::move(onSeasonEnd)) {}

  static std::shared_ptr<ObserveSeasonEnd> Start(Handler<> onSeasonEnd);
  void Register() const;
  void UnRegister() const;
  void Dispose() override { UnRegister(); }

  ServerCommand CommandType() const override { return ServerCommand::SyncSeasonEnd; }
  void OnSyncStreamDataReceived(const ProtoSync::Sync& syncData) override;

 private:
  Handler<> _onSeasonEnd;
};

}  // namespace Ovanta::Network::Client
