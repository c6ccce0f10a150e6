/// The server's answers, as the game reads them.
#pragma once

#include "game/core/config/client_config.h"
#include "game/net/cache/season_records.h"
#include "game/net/requests/response_base.h"
#include "game/world/records/play_records.h"

namespace Ovanta::Network::Request {

struct ResponseLogin final : ResponseBase {
  std::string ToString() const override;

  Client::AccountInfo accountInfo;
};

// Its text is that of the account alone, without the type, token and error code that the base
// would put first.
struct ResponseAccountInfoGet final : ResponseBase {
  std::string ToString() const override { return accountInfo.ToString(); }

  Client::AccountInfo accountInfo;
};

struct ResponseJoinSeason final : ResponseBase {
  std::string ToString() const override;

  Client::JoinInfo joinInfo;
};

// Has no `ToString` of its own, so the log shows neither the configs nor the stop time.
struct ResponseClientConfigGet final : ResponseBase {
  std::vector<Config::ClientConfig> configs;
  // Stays at the zero date until it is filled in, as in an answer made by `CreateMemoryResponse`.
  DateTime serverStopTime = kZeroDateTime;
};

struct ResponseSeasonInfo final : ResponseBase {
  std::string ToString() const override;

  Client::SeasonInfo seasonInfo;
};

struct ResponseUploadBodyData final : ResponseBase {
  std::string ToString() const override;

  // Zero is also the default, so the number alone does not prove that an upload succeeded;
  // `IsError` tells that.
  int bodyIndex = 0;
};

struct ResponseBodyGet final : ResponseBase {
  std::string ToString() const override;

  int bodyIndex = 0;
  // Null in an empty answer, so check it before reading.
  std::shared_ptr<GamePlay::BiologyInfo> biologyInfo;
};

struct ResponseMemberGet final : ResponseBase {
  std::string ToString() const override;

  int clientId = 0;
  // The braces give it the zero value, as the numbers below have. `ToString` leaves it out.
  GamePlay::PlayerType playerType{};
  std::string playerName;
  int dna = 0;
  int dnaMax = 0;
  int bodyIndexMax = 0;
  bool isDead = false;
};

struct ResponseRankGet final : ResponseBase {
  std::string ToString() const override;

  // Empty both after an error and when the ranking has no entries.
  std::vector<GamePlay::RankEntry> ranks;
};

struct ResponseSummaryGet final : ResponseBase {
  std::string ToString() const override;

  GamePlay::SeasonSummaryInfo summaryInfo;
};

struct ResponseServerSettings final : ResponseBase {
  std::string ToString() const override;

  DateTime serverTime = kZeroDateTime;
};

struct ResponseNameChange final : ResponseBase {
  std::string ToString() const override;

  std::string accountName;
};

}  // namespace Ovanta::Network::Request
