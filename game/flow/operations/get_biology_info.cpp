/*
 * Hands out a member's body from the cached player record, fetching and storing it there when it
 * is missing. The member's record has to be cached first, which ResolveDependent sees to. Get and
 * Fetch both pass the body through GenRobotBodyIfNeeded, so a robot's body has its metadata before
 * a caller receives it.
 */
#include "game/flow/operations/get_biology_info.h"

#include "engine/core/log.h"
#include "game/body/robot/robot_body_generator.h"
#include "game/flow/ask_server.h"

namespace Ovanta::OperationHelper {
namespace {

GetPlayerData::Player RequireOwner(const GetBiologyInfo& body) {
  GetPlayerData::Player owner = body.Owner().Get();
  if (!owner) throw std::logic_error("Player data is not active.");
  return owner;
}

}  // namespace

// Asks the server even when the record is cached. A refusal is not reported here;
// IsDependentActive shows whether there is a record.
Task<> GetBiologyInfo::ResolveDependent(CancellationToken ct) const { co_await Owner().Fetch(ct); }

bool GetBiologyInfo::IsActive() const {
  return RequireOwner(*this)->biologyInfos.contains(biologyId);
}

GetBiologyInfo::Biology GetBiologyInfo::Get() const {
  // The order matters: IsActive throws without the member's record, so that is ruled out first.
  if (!IsDependentActive() || !IsActive()) return nullptr;
  Biology info = Owner().Get()->biologyInfos.at(biologyId);
  GenRobotBodyIfNeeded(*info);
  return info;
}

Task<GetBiologyInfo::Biology> GetBiologyInfo::Fetch(CancellationToken ct) const {
  // The coroutine works on its own copy, since the object it was called on may be gone once a wait
  // is over.
  const GetBiologyInfo self = *this;
  const GetPlayerData::Player owner = RequireOwner(self);
  const auto isStored = [owner, self] { return owner->biologyInfos.contains(self.biologyId); };
  while (true) {
    const auto request = co_await AskServer<Network::Request::RequestBodyGet>(
        ct, self.clientId, self.biologyId, self.seasonId);
    if (request->IsError()) {
      // A lost connection is the reboot's to tell.
      if (request->IsRefused()) Log::Error("获取生物信息失败!");
      co_return nullptr;
    }
    if (!request->IsAborted()) {
      owner->biologyInfos[self.biologyId] = request->Response().biologyInfo;
      break;
    }
    // An aborted request means that the same one is already under way. If its result arrives in
    // time the loop ends, otherwise the request is made again.
    if (co_await WaitForOtherFetch(isStored, ct)) break;
  }
  // Both ways out of the loop leave the body stored, so at() finds it.
  const Biology info = owner->biologyInfos.at(self.biologyId);
  self.GenRobotBodyIfNeeded(*info);
  co_return info;
}

Task<GetBiologyInfo::Biology> GetBiologyInfo::GetOrFetch(CancellationToken ct) const {
  if (Biology cached = Get()) co_return cached;
  co_return co_await Fetch(ct);
}

void GetBiologyInfo::GenRobotBodyIfNeeded(GamePlay::BiologyInfo& info) const {
  if (!info.isRobotBody || info.bodyMetadata) return;
  if (!info.robotBodyStructure) throw std::invalid_argument("A robot's body has no structure");
  info.bodyMetadata = Game::Make<Body::RobotBodyGenerator>()->Generate(*info.robotBodyStructure);
  // The seed is looked up in the cached bodies, so the body has to be stored in its record before
  // this runs, as Get and Fetch ensure.
  NameRobots();
}

}  // namespace Ovanta::OperationHelper
