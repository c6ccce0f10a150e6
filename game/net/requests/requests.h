/// The requests that the client can send, each with its arguments.
#pragma once

#include "game/net/cache/client_cache.h"
#include "game/net/requests/request_handler.h"
#include "game/net/requests/responses.h"

namespace Ovanta::Network::Request {

using Client::RequestHandlerBase;
using Client::ServerCommand;

// The template argument fixes the type of the answer and the constructor fixes the command, so the
// two must be chosen as a pair. The arguments are const, so a request that is reset and sent again
// carries the same ones.
struct RequestLogin final : RequestHandlerBase<ResponseLogin> {
  explicit RequestLogin(std::string accountName)
      : RequestHandlerBase(ServerCommand::LoginReq), accountName(std::move(accountName)) {}

  std::string ToString() const override;

  const std::string accountName;  ///< It alone opens the account, so the log never shows it.
};

// It keeps the base `ToString`, so its log line does not show the client id.
struct RequestAccountInfoGet final : RequestHandlerBase<ResponseAccountInfoGet> {
  explicit RequestAccountInfoGet(int clientId)
      : RequestHandlerBase(ServerCommand::AccountInfoGetReq), clientId(clientId) {}

  const int clientId;
};

// Serves two cases: joining with a new body, and returning to a season with the client id alone.
struct RequestJoinSeason final : RequestHandlerBase<ResponseJoinSeason> {
  RequestJoinSeason(int clientId, GameMode gameMode, Body::Metadata::SharedBody bodyMetadata,
                    int dnaUsed, int initDnaLevel)
      : RequestHandlerBase(ServerCommand::JoinReq),
        clientId(clientId),
        gameMode(gameMode),
        bodyMetadata(std::move(bodyMetadata)),
        dnaUsed(dnaUsed),
        initDnaLevel(initDnaLevel) {}
  /// Returns to the season that the account is in.
  explicit RequestJoinSeason(int clientId) : RequestJoinSeason(clientId, {}, nullptr, 0, 0) {}

  std::string ToString() const override;

  const int clientId;
  // The returning constructor passes `{}`, the zero value of the enum, so the mode means something
  // only when a body comes with it.
  const GameMode gameMode;
  // Null when the account returns to its season, so test it before use.
  const Body::Metadata::SharedBody bodyMetadata;
  const int dnaUsed;  ///< The caller's figure; the one that is sent is computed from the body.
  const int initDnaLevel;
};

// Needs no arguments, not even a client id.
struct RequestClientConfigGet final : RequestHandlerBase<ResponseClientConfigGet> {
  RequestClientConfigGet() : RequestHandlerBase(ServerCommand::ClientConfigGetReq) {}
};

struct RequestSeasonInfo final : RequestHandlerBase<ResponseSeasonInfo> {
  explicit RequestSeasonInfo(int seasonId)
      : RequestHandlerBase(ServerCommand::SeasonInfoReq), seasonId(seasonId) {}

  std::string ToString() const override;

  const int seasonId;
};

// The constructor takes the DNA figure as given and does not check it against the body.
// `CalculateDnaUse` is static, so the figure can be worked out before a request exists.
struct RequestUploadBodyData final : RequestHandlerBase<ResponseUploadBodyData> {
  RequestUploadBodyData(int clientId, int dnaUse, Body::Metadata::SharedBody metadata,
                        GameMode gameMode)
      : RequestHandlerBase(ServerCommand::BodyUploadReq),
        clientId(clientId),
        dnaUse(dnaUse),
        metadata(std::move(metadata)),
        gameMode(gameMode) {}

  /// What the body costs beyond the DNA that the player has spent already.
  static int CalculateDnaUse(const Client::PlayerData& playerData, GameMode mode,
                             const Body::Metadata::SharedBody& metadata);
  std::string ToString() const override;

  const int clientId;
  // A difference, not a total, when it comes from `CalculateDnaUse`: below zero if the body costs
  // less than what was spent already.
  const int dnaUse;
  const Body::Metadata::SharedBody metadata;
  const GameMode gameMode;
};

struct RequestBodyGet final : RequestHandlerBase<ResponseBodyGet> {
  RequestBodyGet(int clientId, int bodyIndex, int seasonId)
      : RequestHandlerBase(ServerCommand::BodyGetReq),
        clientId(clientId),
        bodyIndex(bodyIndex),
        seasonId(seasonId) {}

  /// The same for one owner's body, whatever the season.
  std::string RequestId() const override;
  std::string ToString() const override;

  const int clientId;
  const int bodyIndex;
  // Part of neither `RequestId` nor `ToString`, so two requests that differ only in this look
  // alike in the log, apart from their tokens' effect on matching answers.
  const int seasonId;
};

/// A request about one player in one season.
template <ServerCommand kCommand, class TResponse>
struct RequestInSeason : RequestHandlerBase<TResponse> {
  // The base depends on a template parameter, so it has to be named in full here. The command is a
  // parameter too, which makes each alias below a type of its own even where the answer type is
  // the same.
  RequestInSeason(int clientId, int seasonId)
      : RequestHandlerBase<TResponse>(kCommand), clientId(clientId), seasonId(seasonId) {}

  std::string ToString() const override {
    // The empty brackets name the common base that holds the token and the outcome. For client 7
    // in season 3 the text ends in `, ClientId:7, SeasonId:3`.
    return RequestHandlerBase<>::ToString() + ", ClientId:" + std::to_string(clientId) +
           ", SeasonId:" + std::to_string(seasonId);
  }

  const int clientId;
  const int seasonId;
};

// Keeps the inherited `ToString`, so the log still shows the season that the id leaves out.
struct RequestMemberGet final : RequestInSeason<ServerCommand::MemberGetReq, ResponseMemberGet> {
  using RequestInSeason::RequestInSeason;

  /// The same for one player, whatever the season.
  std::string RequestId() const override;
};

using RequestRankGet = RequestInSeason<ServerCommand::RankGetReq, ResponseRankGet>;
using RequestSummaryGet = RequestInSeason<ServerCommand::SummaryGetReq, ResponseSummaryGet>;
using RequestSummaryEnd = RequestInSeason<ServerCommand::SummaryEndReq, GenericResponse>;

/// Turns a stream of pushes on or off.
struct RequestSyncSwitch final : RequestHandlerBase<GenericResponse> {
  // Every stream is switched through the one command `AnySyncSwitchReq`; `syncType` tells which
  // stream is meant.
  RequestSyncSwitch(int syncType, bool isEnableSync)
      : RequestHandlerBase(ServerCommand::AnySyncSwitchReq),
        syncType(syncType),
        isEnableSync(isEnableSync) {}
  // Spares the caller the cast: the number of the stream's own command serves as its `syncType`.
  RequestSyncSwitch(ServerCommand stream, bool isEnableSync)
      : RequestSyncSwitch(static_cast<int>(stream), isEnableSync) {}

  std::string ToString() const override;

  const int syncType;
  const bool isEnableSync;
};

struct RequestServerSettings final : RequestHandlerBase<ResponseServerSettings> {
  RequestServerSettings() : RequestHandlerBase(ServerCommand::ServerSettingReq) {}
};

// The answer has an `accountName` field of its own, apart from the name asked for here.
struct RequestNameChange final : RequestHandlerBase<ResponseNameChange> {
  RequestNameChange(int clientId, std::string accountName)
      : RequestHandlerBase(ServerCommand::NameChangeReq),
        clientId(clientId),
        accountName(std::move(accountName)) {}

  std::string ToString() const override;

  const int clientId;
  const std::string accountName;
};

}  // namespace Ovanta::Network::Request
