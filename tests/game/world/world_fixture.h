/// What the tests of the playground share: a season with a real server in the same process.
#pragma once

#include "game/flow/hud/gaming_panel.h"
#include "game/net/cache/client_cache.h"
#include "tests/game/support/game_test.h"
#include "tests/support/player.h"

namespace Ovanta::GamePlay {

/// The player has joined a survival season that has begun, and no frames are streamed yet. Only the
/// player's own record is cached.
class WorldTest : public Testing::GameWindowTest {
 protected:
  WorldTest();
  ~WorldTest() override;

  /// As the gameplay procedure does it.
  void OpenViews();
  /// Caches all members' records, and switches the server's frames on.
  void StartStream();

  int LocalId() const { return cache->accountInfo.clientId; }
  int RivalId() const;
  int SeasonId() const { return cache->joinInfo->seasonId; }

  std::shared_ptr<Network::Client::ClientCache> cache = Game::Cache().Shared();
  std::shared_ptr<DataDriven::GameDataBuffer> buffer = Game::DataBuffer().Shared();
  Ref<PlayGroundController> ground;
  Ref<UI::GamingPanel> panel;
  Testing::Player player{*runtime};

 private:
  struct LocalServer;

  void Join();

  std::unique_ptr<LocalServer> _server;
  CompositeDisposable _disposable;
};

}  // namespace Ovanta::GamePlay
