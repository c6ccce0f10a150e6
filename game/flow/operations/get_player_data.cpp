#include "game/flow/operations/get_player_data.h"

#include <set>

#include "engine/core/log.h"
#include "engine/tasks/waits.h"
#include "game/core/text/builtin_nickname.h"
#include "game/flow/ask_server.h"
#include "toolkit/extensions/core_ext.h"

namespace Ovanta::OperationHelper {
namespace {

using namespace Network;

constexpr double kPatienceSeconds = 0.5;

/// The seed that named it: that of any of its bodies, which share one.
std::optional<int> NameSeedOf(const Client::PlayerData& robot) {
  for (const auto& [index, body] : robot.biologyInfos) {
    if (body && body->robotBodyStructure) return body->robotBodyStructure->seed;
  }
  return std::nullopt;
}

}  // namespace

GetPlayerData::Player GetPlayerData::Get() const { return Game::Cache()->Players().Find(clientId); }

Task<GetPlayerData::Player> GetPlayerData::Fetch(CancellationToken ct) const {
  const GetPlayerData self = *this;
  const auto ask = [self, ct] {
    return AskServer<Request::RequestMemberGet>(ct, self.clientId, self.seasonId);
  };
  auto request = co_await ask();
  while (request->IsAborted()) {
    if (co_await WaitForOtherFetch([self] { return self.IsActive(); }, ct)) co_return self.Get();
    request = co_await ask();
  }
  if (request->IsError()) {
    // A lost connection is the reboot's to tell.
    if (request->IsRefused()) Log::Error("获取玩家信息失败");
    co_return nullptr;
  }

  const Request::ResponseMemberGet& member = request->Response();
  const Player player = self.Record();
  player->clientId = member.clientId;
  player->playerType = member.playerType;
  // A robot is named after the body that is generated for it.
  if (member.playerType != GamePlay::PlayerType::Robot) {
    player->playerName = member.playerName;
    NameRobots();
  }
  player->dna = member.dna;
  player->dnaMax = member.dnaMax;
  player->bodyIndexMax = member.bodyIndexMax;
  player->isDead = member.isDead;
  co_return player;
}

Task<GetPlayerData::Player> GetPlayerData::GetOrFetch() const {
  if (Player cached = Get()) co_return cached;
  co_return co_await Fetch();
}

GetPlayerData::Player GetPlayerData::Record() const {
  return CoreExtensions::CoreExt::SetDefault(Game::Cache()->Players(), clientId,
                                             [] { return std::make_shared<Client::PlayerData>(); });
}

void NameRobots() {
  const std::shared_ptr<Client::ClientCache> cache = Game::Cache().Shared();
  // A player's name is their own. Robots take theirs after them, one by one in the order of their
  // ids, which every client shares: whichever body came first decides nothing.
  std::set<std::string> taken;
  for (const auto& [clientId, member] : cache->Players()) {
    if (!NameSeedOf(*member) && !member->playerName.empty()) taken.insert(member->playerName);
  }
  for (const auto& [clientId, member] : cache->Players()) {
    const auto seed = NameSeedOf(*member);
    if (!seed) continue;
    member->playerName = Util::BuiltinNickname::Untaken(
        *seed, [&](const std::string& name) { return taken.contains(name); });
    taken.insert(member->playerName);
  }
  cache->NameRobotsInRanks();
}

GetPlayerData::Player RequireLocalPlayer() {
  if (auto player = Game::Cache()->Players().LocalPlayerData()) return player;
  throw std::logic_error("The local player's record has not been fetched");
}

Task<bool> WaitForOtherFetch(std::function<bool()> isStored, CancellationToken ct) {
  return UntilWithin(std::move(isStored), kPatienceSeconds, std::move(ct));
}

}  // namespace Ovanta::OperationHelper
