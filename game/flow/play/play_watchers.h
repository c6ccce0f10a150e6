/// What is watched once a second during play. Each watches until it is disposed or dropped.
#pragma once

#include "engine/core/handler.h"
#include "engine/tasks/task.h"
#include "game/core/numbers/game_config.h"
#include "game/net/cache/client_cache.h"

namespace Ovanta::OperationHelper {

class PlayWatcher : public Trackable, public IDisposable {
 public:
  void Dispose() final { _disposable.Dispose(); }

 protected:
  ScopedDisposable _disposable;
};

/// Announces, once each, the parts that the local player's growing DNA unlocks.
class CheckAttachUnlock final : public PlayWatcher {
 public:
  static std::shared_ptr<CheckAttachUnlock> Start();

  CheckAttachUnlock(std::function<int()> dnaProvider, std::vector<Config::AttachDataEntity> locked)
      : _dnaProvider(std::move(dnaProvider)), _attaches(std::move(locked)) {}

  void Invoke();
  void Check();

 private:
  std::function<int()> _dnaProvider;
  std::vector<Config::AttachDataEntity> _attaches;
};

/// Reports, once, that the local player's species has died out.
class CheckPlayerGameOver final : public PlayWatcher {
 public:
  static std::shared_ptr<CheckPlayerGameOver> Start(Handler<> onGameOver);

  CheckPlayerGameOver(std::shared_ptr<Network::Client::PlayerData> playerData, Handler<> onGameOver)
      : _playerData(std::move(playerData)), _onGameOver(std::move(onGameOver)) {}

  void BindObserver();
  void Check();

 private:
  std::shared_ptr<Network::Client::PlayerData> _playerData;
  Handler<> _onGameOver;
};

/// Reports, once, that the season has finished. It asks only while no frames are buffered.
class CheckSeasonTimeout final : public PlayWatcher {
 public:
  static std::shared_ptr<CheckSeasonTimeout> Start(int seasonId, Handler<> onSeasonTimeout);

  CheckSeasonTimeout(int seasonId, Handler<> onSeasonTimeout)
      : _seasonId(seasonId), _onSeasonTimeout(std::move(onSeasonTimeout)) {}

  void BindObserver();
  /// Goes by the countdown in the data buffer, without asking.
  void Check();

 private:
  /// Uses nothing of the watcher once `ct` is cancelled.
  Task<> CycleCheck(CancellationToken ct);

  int _seasonId;
  Handler<> _onSeasonTimeout;
};

}  // namespace Ovanta::OperationHelper
