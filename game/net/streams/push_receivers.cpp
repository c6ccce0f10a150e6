/*
 * Two receivers for pushes other than frames: one copies the member status into the local player's
 * record, the data buffer and the rank cache, the other reports the end of the season to a
 * handler. `Start` builds a receiver, registers it and returns it. What the proxy holds is a
 * separate copy, which works on the same cache and buffer because the copies share their pointers.
 */
#include "game/net/streams/push_receivers.h"

#include "engine/core/log.h"
#include "game/core/game.h"
#include "game/net/conversions/conversions.h"
#include "game/net/protocol/unpack.h"
#include "proto/sync_member_base.pb.h"
#include "proto/sync_season_end.pb.h"

namespace Ovanta::Network::Client {
namespace {

template <class Receiver>
void RegisterCopy(const Receiver& receiver) {
  Game::Make<ISyncStreamProxy>()->RegisterSyncReceiver(std::make_shared<Receiver>(receiver));
}

void Unregister(const ISyncStreamReceiver& receiver) {
  // The proxy removes by command, so the original can unregister its copy. Once the game has quit,
  // the proxy is no longer asked for.
  if (!Game::IsQuit()) Game::Make<ISyncStreamProxy>()->UnregisterSyncReceiver(receiver);
}

}  // namespace

std::shared_ptr<FetchLocalPlayerStatus> FetchLocalPlayerStatus::Start() {
  auto receiver =
      std::make_shared<FetchLocalPlayerStatus>(Game::Cache().Shared(), Game::DataBuffer().Shared());
  receiver->Register();
  return receiver;
}

void FetchLocalPlayerStatus::Register() const {
  // This check comes first because `LocalPlayer` dereferences `_cache`.
  if (!_cache || !_cache->joinInfo)
    throw std::logic_error("Must join before Start SyncMemberBase.");
  if (!LocalPlayer()) throw std::logic_error("Local player data is not initialized.");
  RegisterCopy(*this);
}

void FetchLocalPlayerStatus::Dispose() { Unregister(*this); }

void FetchLocalPlayerStatus::OnSyncStreamDataReceived(const ProtoSync::Sync& syncData) {
  const auto status = Unpack<ProtoSync::SyncMemberBase>(syncData);
  // Looked up again on each push, since the record present at registration may be gone by now.
  // Without it the whole push is ignored, ranks included.
  const std::shared_ptr<PlayerData> player = LocalPlayer();
  if (!player) return;
  // The defaults of an absent member would pass for a player without any DNA.
  if (!status.has_member()) throw std::runtime_error("The member status lacks its member");

  // Nothing is written before this point, so a push that is refused leaves the old record as it
  // was.
  const ProtoSync::Member& member = status.member();
  player->dna = member.dna();
  player->dnaMax = member.dna_max();
  player->breedTimeLeft = std::chrono::seconds(member.breed_left());
  player->isDead = member.is_dead();
  player->bodyIndexMax = member.body_index_max();
  _buffer->seasonTimeLeft = std::chrono::seconds(status.season_time_left());

  std::vector<GamePlay::RankEntry> ranks;
  for (const auto& cell : status.rank_datas()) ranks.push_back(Conversions::Convert(cell));
  _cache->UpdateRank(std::move(ranks));
}

std::shared_ptr<PlayerData> FetchLocalPlayerStatus::LocalPlayer() const {
  return _cache->playersCache ? _cache->playersCache->LocalPlayerData() : nullptr;
}

std::shared_ptr<ObserveSeasonEnd> ObserveSeasonEnd::Start(Handler<> onSeasonEnd) {
  // The handler is copied along with the receiver, so the registered copy calls its own.
  auto receiver = std::make_shared<ObserveSeasonEnd>(std::move(onSeasonEnd));
  receiver->Register();
  return receiver;
}

void ObserveSeasonEnd::Register() const { RegisterCopy(*this); }

void ObserveSeasonEnd::UnRegister() const { Unregister(*this); }

void ObserveSeasonEnd::OnSyncStreamDataReceived(const ProtoSync::Sync& syncData) {
  Log::Info("赛季({})结束!", Unpack<ProtoSync::SyncSeasonEnd>(syncData).season_id());
  _onSeasonEnd();
}

}  // namespace Ovanta::Network::Client
