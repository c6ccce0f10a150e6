/*
 * Gives the answers their log text, which `RequestHandlerBase<>::Complete` writes when a request
 * succeeds and its log is not disabled. Each override here extends the text of `ResponseBase`, so
 * a line begins with the type, the shortened token and the error code, and the payload follows.
 */
#include "game/net/requests/responses.h"

#include "engine/text/debug_text.h"
#include "engine/text/formats.h"
#include "game/core/logging/game_log.h"

namespace Ovanta::Network::Request {

std::string ResponseBase::ToString() const {
  // `ResponseBase` is polymorphic, so `typeid(*this)` yields the type of the whole object: called
  // from `ResponseLogin::ToString`, it still names `ResponseLogin`.
  return fmt::format("{}, Token:<color=cyan>{}</color>, ErrorCode:{}", FullNameOf(typeid(*this)),
                     GameLog::ToShortGuid(token), errorCode);
}

std::string ResponseLogin::ToString() const {
  return fmt::format("{}, AccountInfo({})", ResponseBase::ToString(), accountInfo.ToString());
}

std::string ResponseJoinSeason::ToString() const {
  return fmt::format("{}, joinInfo:{}", ResponseBase::ToString(), joinInfo.ToString());
}

std::string ResponseSeasonInfo::ToString() const {
  return fmt::format("{}, seasonInfo:{}", ResponseBase::ToString(), seasonInfo.ToString());
}

std::string ResponseUploadBodyData::ToString() const {
  return fmt::format("{}, bodyIndex:{}", ResponseBase::ToString(), bodyIndex);
}

std::string ResponseBodyGet::ToString() const {
  // The pointer is null until a payload is filled in, and then the text after the label stays
  // empty.
  return fmt::format("{}, bodyIndex:{}, biologyInfo:{}", ResponseBase::ToString(), bodyIndex,
                     biologyInfo ? biologyInfo->ToString() : "");
}

std::string ResponseMemberGet::ToString() const {
  return fmt::format(
      "{}, clientId:{}, playerName:{}, dna:{}, dnaMax:{}, bodyIndexMax:{}, isDead:{}",
      ResponseBase::ToString(), clientId, playerName, dna, dnaMax, bodyIndexMax, DebugText(isDead));
}

std::string ResponseRankGet::ToString() const {
  std::string text = ResponseBase::ToString();
  // Rank 1, client 7, species `Fox` and score 250 add `, 1-7-Fox-250`. With no entries only the
  // base text remains.
  for (const GamePlay::RankEntry& entry : ranks) {
    text +=
        fmt::format(", {}-{}-{}-{}", entry.rank, entry.clientId, entry.speciesName, entry.score);
  }
  return text;
}

std::string ResponseSummaryGet::ToString() const {
  return fmt::format("{}, summaryInfo:{}", ResponseBase::ToString(), summaryInfo.ToString());
}

std::string ResponseServerSettings::ToString() const {
  return fmt::format("{}, serverTime:{}", ResponseBase::ToString(), FormatDateTime(serverTime));
}

std::string ResponseNameChange::ToString() const {
  return fmt::format("{}, accountName:{}", ResponseBase::ToString(), accountName);
}

}  // namespace Ovanta::Network::Request
