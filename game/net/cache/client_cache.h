/// The client's memory of the account, the current season and its members.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/net/cache/season_records.h"
#include "game/world/records/play_records.h"

namespace Ovanta::Network::Client {

/// One member of the season.
struct PlayerData {
  std::string ToString() const;

  int clientId = 0;
  GamePlay::PlayerType playerType{};
  std::string playerName;
  int dna = 0;
  int dnaMax = 0;
  TimeSpan breedTimeLeft{};
  int bodyIndexMax = 0;
  bool isDead = false;
  /// The bodies fetched so far, by body index.
  std::map<int, std::shared_ptr<GamePlay::BiologyInfo>> biologyInfos;
};

/// The members by client id.
class PlayersCache : public std::map<int, std::shared_ptr<PlayerData>> {
 public:
  explicit PlayersCache(int localClientId) : localClientId(localClientId) {}

  /// Null when there is none.
  std::shared_ptr<PlayerData> Find(int clientId) const;
  std::shared_ptr<PlayerData> LocalPlayerData() const { return Find(localClientId); }
  bool IsLocalPlayerDataExist() const { return contains(localClientId); }

  int localClientId;
};

class ClientCache {
 public:
  void SyncServerTime(DateTime serverTimeNow) { serverTime = ServerTime(serverTimeNow); }
  /// Also starts an empty players cache for the account.
  void RegisterAccountInfo(const AccountInfo& info);
  void RegisterJoinInfo(const JoinInfo& info) { joinInfo = info; }
  void UpdateSeasonInfo(const SeasonInfo& info) { seasonInfo = info; }
  /// Sorts by rank, and shows the known robots under the names that the client gave them.
  void UpdateRank(std::vector<GamePlay::RankEntry> rankData);
  /// Gives the ranks' robots the names that the client has given them since.
  void NameRobotsInRanks();
  /// Forgets the join, the ranks and the players; with `totallyClear` the account and the clock
  /// too.
  void Clear(bool totallyClear);

  /// `playersCache`, for those who cannot do without: it throws before the first login.
  PlayersCache& Players() const;

  ServerTime serverTime;
  AccountInfo accountInfo;
  std::optional<JoinInfo> joinInfo;
  std::optional<SeasonInfo> seasonInfo;
  std::vector<GamePlay::RankEntry> ranks;
  std::shared_ptr<PlayersCache> playersCache;
};

}  // namespace Ovanta::Network::Client
