/*
 * Empties the caches that the flag names. The tests are independent, so a combined flag runs
 * several of them in turn.
 */
#include "game/core/game_context.h"

#include "game/net/cache/client_cache.h"
#include "game/net/game_client_connector.h"
#include "game/world/data/game_data_buffer.h"
#include "toolkit/extensions/bit_compare.h"

namespace Ovanta {

void GameContext::Clean(CleanFlag flag) {
  using namespace Network::Client;
  using CoreExtensions::CoreExt::BitCompare;
  using GamePlay::DataDriven::GameDataBuffer;
  using IOC::Make;
  if (BitCompare(flag, CleanFlag::FrameCache)) Make<GameClientConnector>(*this)->ClearFrameQueue();
  if (BitCompare(flag, CleanFlag::GameData)) Make<GameDataBuffer>(*this)->Clear();
  if (BitCompare(flag, CleanFlag::SeasonData)) Make<ClientCache>(*this)->Clear(false);
  // Both flags reach the same cache and differ only in the argument, so `All` clears it twice.
  if (BitCompare(flag, CleanFlag::AccountData)) Make<ClientCache>(*this)->Clear(true);
}

}  // namespace Ovanta
