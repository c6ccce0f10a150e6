/*
 * Keeps what the client has learned since its login. `RegisterAccountInfo` creates the players
 * cache; until then the naming of robots is skipped, while `Players` throws. Ranks are replaced
 * whole, sorted, then patched with robots' names from the players cache, so a robot that becomes
 * known later needs another `NameRobotsInRanks`.
 */
#include "game/net/cache/client_cache.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

namespace Ovanta::Network::Client {

using GamePlay::RankEntry;

std::string PlayerData::ToString() const {
  return fmt::format("玩家信息：clientId:{}, name:{}, dna:{}, bodyIndex:{}, bodys-Count:{}",
                     clientId, playerName, dna, bodyIndexMax, biologyInfos.size());
}

std::shared_ptr<PlayerData> PlayersCache::Find(int clientId) const {
  const auto found = find(clientId);
  return found == end() ? nullptr : found->second;
}

void ClientCache::RegisterAccountInfo(const AccountInfo& info) {
  accountInfo = info;
  // Replaces the cache instead of emptying it: whoever holds the former pointer keeps the former
  // members.
  playersCache = std::make_shared<PlayersCache>(info.clientId);
}

void ClientCache::UpdateRank(std::vector<RankEntry> rankData) {
  ranks = std::move(rankData);
  // Ties go by id, so that their rows do not swap from one push to the next.
  std::ranges::sort(ranks, {},
                    [](const RankEntry& row) { return std::pair(row.rank, row.clientId); });
  NameRobotsInRanks();
}

void ClientCache::NameRobotsInRanks() {
  if (!playersCache) return;
  for (RankEntry& entry : ranks) {
    const auto player = playersCache->Find(entry.clientId);
    if (player && player->playerType == GamePlay::PlayerType::Robot) {
      entry.speciesName = player->playerName;
    }
  }
}

void ClientCache::Clear(bool totallyClear) {
  ranks.clear();
  joinInfo.reset();
  // Emptied but not released, so `localClientId` survives and `Players` still works, even after a
  // total clear.
  if (playersCache) playersCache->clear();
  if (!totallyClear) return;
  serverTime = {};
  accountInfo = {};
}

PlayersCache& ClientCache::Players() const {
  if (!playersCache) throw std::logic_error("There are no players before the first login");
  return *playersCache;
}

}  // namespace Ovanta::Network::Client
