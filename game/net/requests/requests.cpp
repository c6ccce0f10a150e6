/*
 * Gives requests their log text, gives two of them an id built from their arguments, and computes
 * the DNA figure for an upload. Each `ToString` here starts from the base text, which calls the
 * virtual `RequestId`, so a request with an id of its own shows it there in place of `[ASGUID]`.
 */
#include "game/net/requests/requests.h"

#include <cstdint>

#include "engine/text/debug_text.h"
#include "game/core/numbers/narrow.h"
#include "game/world/properties/property_data.h"

namespace Ovanta::Network::Request {
namespace {

using Body::Metadata::SharedBody;

// A null body, as in a request that returns to a season, gives an empty text.
std::string TextOf(const SharedBody& body) { return body ? body->ToString() : ""; }

}  // namespace

std::string RequestLogin::ToString() const {
  return RequestHandlerBase::ToString() + ", AccountName:***";
}

std::string RequestJoinSeason::ToString() const {
  return fmt::format("{}, ClientId:{}, GameMode:{}, BodyMetadata:{}",
                     RequestHandlerBase::ToString(), clientId, EnumName(gameMode),
                     TextOf(bodyMetadata));
}

std::string RequestSeasonInfo::ToString() const {
  return fmt::format("{}, SeasonId:{}", RequestHandlerBase::ToString(), seasonId);
}

int RequestUploadBodyData::CalculateDnaUse(const Client::PlayerData& playerData, GameMode mode,
                                           const SharedBody& metadata) {
  const std::int64_t used = GamePlay::Property::PropertyData<>::DnaUsed(mode, metadata).Value();
  // With `dna` 30, `dnaMax` 100 and a body of 90 this gives 30 + 90 - 100 = 20; a body of 50 gives
  // -20. The 64-bit `used` widens the sum, and only the result is narrowed.
  return Config::Narrow(playerData.dna + used - playerData.dnaMax);
}

std::string RequestUploadBodyData::ToString() const {
  return fmt::format("{}, ClientId:{}, DnaUse:{}, Metadata:{}", RequestHandlerBase::ToString(),
                     clientId, dnaUse, TextOf(metadata));
}

std::string RequestBodyGet::RequestId() const {
  // Client 7 and body 2 give `RequestBodyGet_7_2` in season 1 and in season 4 alike.
  return fmt::format("RequestBodyGet_{}_{}", clientId, bodyIndex);
}

std::string RequestBodyGet::ToString() const {
  return fmt::format("{}, ClientId:{}, BodyIndex:{}", RequestHandlerBase::ToString(), clientId,
                     bodyIndex);
}

std::string RequestMemberGet::RequestId() const {
  return fmt::format("RequestMemberGet_{}", clientId);
}

std::string RequestSyncSwitch::ToString() const {
  return fmt::format("{}, SyncType:{}, IsEnableSync:{}", RequestHandlerBase::ToString(), syncType,
                     DebugText(isEnableSync));
}

std::string RequestNameChange::ToString() const {
  return fmt::format("{}, ClientId:{}, AccountName:{}", RequestHandlerBase::ToString(), clientId,
                     accountName);
}

}  // namespace Ovanta::Network::Request
