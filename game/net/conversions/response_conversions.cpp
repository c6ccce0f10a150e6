/*
 * Reads the server's answers into the client's response records and lists the pairs for the
 * registry. `Bind` makes the function for one command: it creates the record, fills the fields
 * common to all responses from the envelope, unpacks the body and hands it to the matching
 * `Deserialize`. Missing parts and unreadable texts are reported by throwing, which the connection
 * turns into a `DeserializeError` for the caller. Enum numbers are cast without a check, so a
 * number unknown to the client passes through.
 */
#include "game/net/conversions/conversions.h"
#include "game/net/protocol/unpack.h"
#include "game/net/requests/responses.h"
#include "proto/messages.h"

namespace Ovanta::Network::Conversions {
namespace {

using namespace Client;
using namespace Request;
using ServerCommandConverter::ConvertToDateTime;

/// Stands in the registry for the answer to a stream switch, whose body is never read.
struct FrameSyncSwitchResp {};

// An absent submessage reads as one full of defaults in protobuf, so without this check a missing
// member would pass for client 0 with no DNA. The text becomes, for example, "The answer lacks its
// member".
void Require(bool isPresent, const std::string& field) {
  if (!isPresent) throw std::runtime_error("The answer lacks its " + field);
}

// A template because the two messages share field names but no common type. `isNew` stays false
// here; only a login sets it afterwards.
template <class Message>
AccountInfo AccountOf(const Message& message) {
  return {.playerSeasonStatus = static_cast<PlayerSeasonStatus>(message.joined_season_status()),
          .joinedSeasonId = message.joined_season_id(),
          .clientId = message.client_id(),
          .score = message.score(),
          .accountName = message.account_name()};
}

void Deserialize(const ProtoSync::LoginResp& message, ResponseLogin& response) {
  response.accountInfo = AccountOf(message);
  response.accountInfo.isNew = message.is_new();
}

void Deserialize(const ProtoSync::AccountInfoGetResp& message, ResponseAccountInfoGet& response) {
  response.accountInfo = AccountOf(message);
}

// The ids, name and DNA come from the nested member, the season, its status and the wait from the
// message itself.
void Deserialize(const ProtoSync::JoinResp& message, ResponseJoinSeason& response) {
  Require(message.has_member(), "member");
  const ProtoSync::Member& member = message.member();
  const auto& joined = message.joined_client_ids();
  response.joinInfo = {.clientId = member.client_id(),
                       .seasonId = message.season_id(),
                       .speciesName = member.species_name(),
                       .dna = member.dna(),
                       .dnaMax = member.dna_max(),
                       .bodyIndexMax = member.body_index_max(),
                       .isDead = member.is_dead(),
                       .joinedIds = {joined.begin(), joined.end()},
                       .waitTimeLeft = message.wait_time_left(),
                       .seasonStatus = static_cast<SeasonStatus>(message.season_status())};
  // It throws for a wait that is no time.
  SpanFromSeconds(message.wait_time_left());
}

void Deserialize(const ProtoSync::ClientConfigGetResp& message, ResponseClientConfigGet& response) {
  response.serverStopTime = ConvertToDateTime(message.stop_server_time());
  // One configuration that cannot be read throws, and so fails the whole answer.
  for (const auto& config : message.configs()) response.configs.push_back(Convert(config));
}

void Deserialize(const ProtoSync::SeasonInfoResp& message, ResponseSeasonInfo& response) {
  response.seasonInfo = {.seasonId = message.season_id(),
                         .seasonStatus = static_cast<SeasonStatus>(message.status()),
                         .seasonCreateTime = ConvertToDateTime(message.create_time()),
                         .seasonStartTime = ConvertToDateTime(message.start_time()),
                         .seasonEndTime = ConvertToDateTime(message.end_time()),
                         .mode = static_cast<GameMode>(message.mode()),
                         .memberIds = {message.member_ids().begin(), message.member_ids().end()}};
}

void Deserialize(const ProtoSync::BodyUploadResp& message, ResponseUploadBodyData& response) {
  response.bodyIndex = message.body_index();
}

// The type number chooses how the structure is read: 1 as a designed body, 2 as a robot's, while 0
// leaves the new record empty. A 3 throws "3 is no type of body", since reading its text as either
// would be a guess.
void Deserialize(const ProtoSync::BodyGetResp& message, ResponseBodyGet& response) {
  using namespace Body::Metadata;
  Require(message.has_body(), "body");
  const ProtoSync::BodyData& body = message.body();
  response.bodyIndex = message.body_index();
  // Made even when there is no body, so that the receiver of a successful answer finds a record
  // and not a null pointer.
  response.biologyInfo = std::make_shared<GamePlay::BiologyInfo>();
  if (body.type() == kDesignedBody) {
    response.biologyInfo->bodyMetadata = BodyMetadata::FromJson(body.structure());
  } else if (body.type() == kRobotBody) {
    response.biologyInfo->isRobotBody = true;
    response.biologyInfo->robotBodyStructure = RobotBodyStructure::FromJson(body.structure());
  } else if (body.type() != kNoBody) {
    throw std::out_of_range(std::to_string(body.type()) + " is no type of body");
  }
}

void Deserialize(const ProtoSync::MemberGetResp& message, ResponseMemberGet& response) {
  Require(message.has_member(), "member");
  const ProtoSync::Member& member = message.member();
  response.clientId = member.client_id();
  response.playerType = static_cast<GamePlay::PlayerType>(member.type());
  // The wire's species name becomes the player's name, which `NameRobotsInRanks` later shows for
  // robots.
  response.playerName = member.species_name();
  response.dna = member.dna();
  response.dnaMax = member.dna_max();
  response.bodyIndexMax = member.body_index_max();
  response.isDead = member.is_dead();
}

void Deserialize(const ProtoSync::SummaryGetResp& message, ResponseSummaryGet& response) {
  Require(message.has_data(), "data");
  const ProtoSync::SummaryData& data = message.data();
  // An end time of 0 becomes `kZeroDateTime` instead of going through the conversion. The history
  // is copied backwards: bodies sent as 1, 2, 3 are kept as 3, 2, 1.
  response.summaryInfo = {
      .mode = static_cast<GameMode>(data.season_mode()),
      .speciesName = data.species_name(),
      .isDead = data.is_dead(),
      .generation = data.generation(),
      .rank = data.rank(),
      .startTime = ConvertToDateTime(data.start_time()),
      .endTime = data.end_time() == 0 ? kZeroDateTime : ConvertToDateTime(data.end_time()),
      .totalBorn = data.total_borned(),
      .totalDeadByBattle = data.total_dead_by_battle(),
      .totalDeadByLifeEnd = data.total_dead_by_life_end(),
      .totalDeadByHungry = data.total_dead_by_hungry(),
      .awardScore = data.award_score(),
      .bodyHistory = {data.bodys().rbegin(), data.bodys().rend()}};
}

void Deserialize(const ProtoSync::RankGetResp& message, ResponseRankGet& response) {
  // Keeps the order of the message; `ClientCache::UpdateRank` does the sorting.
  for (const auto& cell : message.rank_datas()) response.ranks.push_back(Convert(cell));
}

void Deserialize(const ProtoSync::ServerSettingResp& message, ResponseServerSettings& response) {
  response.serverTime = ConvertToDateTime(message.time_stamp());
}

void Deserialize(const ProtoSync::NameChangeResp& message, ResponseNameChange& response) {
  response.accountName = message.account_name();
}

template <class Message, class Record>
ServerCommandProtocAttribute Bind(ServerCommand command) {
  const auto deserialize = [](const ProtoSync::Response& envelope) {
    // A `GenericResponse` has no fields to read from a body, so only the envelope is converted.
    // The other branch is not compiled for it, which lets `FrameSyncSwitchResp` do without an
    // `Unpack` or a `Deserialize`.
    if constexpr (std::same_as<Record, GenericResponse>) {
      return ServerCommandConverter::ConvertToGenericResponse(envelope);
    } else {
      auto response = std::make_shared<Record>();
      // `Deserialize` overloads fill only their own fields, so the common ones have to be set
      // here.
      ServerCommandConverter::InjectBaseFields(envelope, *response);
      Deserialize(Unpack<Message>(envelope), *response);
      return response;
    }
  };
  // The null stands where a request's binding has its serializer: answers are only read.
  return {command, ServerCommandType::Response, &typeid(Message), nullptr, deserialize};
}

}  // namespace

// The mode is a plain number, but both configurations arrive as JSON texts, and each is parsed
// here. The game configuration is held by a shared pointer, so copies of the result share one
// object.
Config::ClientConfig Convert(const ProtoSync::ClientConfig& config) {
  using Config::GameConfig;
  return {.mode = static_cast<GameMode>(config.mode()),
          .gameConfig = std::make_shared<GameConfig>(GameConfig::FromJson(config.game_config())),
          .seasonSetting = Config::SeasonSetting::FromJson(config.season_setting())};
}

GamePlay::RankEntry Convert(const ProtoSync::RankCell& cell) {
  // Given by position, so the order here has to follow that of `RankEntry`; client id, rank and
  // score are easily swapped unnoticed.
  return {cell.client_id(), cell.species_name(), cell.rank(), cell.score()};
}

std::vector<ServerCommandProtocAttribute> AnswerBindings() {
  using enum ServerCommand;
  // Adding an answer takes a row here and a `Deserialize` overload, unless it is a
  // `GenericResponse`. The last row has no functions: frames are pushes, which the connection
  // passes to its proxy instead of matching them to a request.
  return {
      Bind<ProtoSync::LoginResp, ResponseLogin>(LoginResp),
      Bind<ProtoSync::JoinResp, ResponseJoinSeason>(JoinResp),
      Bind<ProtoSync::ClientConfigGetResp, ResponseClientConfigGet>(ClientConfigGetResp),
      Bind<ProtoSync::SeasonInfoResp, ResponseSeasonInfo>(SeasonInfoResp),
      Bind<ProtoSync::BodyUploadResp, ResponseUploadBodyData>(BodyUploadResp),
      Bind<ProtoSync::BodyGetResp, ResponseBodyGet>(BodyGetResp),
      Bind<ProtoSync::MemberGetResp, ResponseMemberGet>(MemberGetResp),
      Bind<ProtoSync::SummaryGetResp, ResponseSummaryGet>(SummaryGetResp),
      Bind<ProtoSync::RankGetResp, ResponseRankGet>(RankGetResp),
      Bind<ProtoSync::SummaryEndResp, GenericResponse>(SummaryEndResp),
      Bind<FrameSyncSwitchResp, GenericResponse>(AnySyncSwitchResp),
      Bind<ProtoSync::ServerSettingResp, ResponseServerSettings>(ServerSettingResp),
      Bind<ProtoSync::NameChangeResp, ResponseNameChange>(NameChangeResp),
      Bind<ProtoSync::AccountInfoGetResp, ResponseAccountInfoGet>(AccountInfoGetResp),
      {SyncFrame, ServerCommandType::Sync, &typeid(ProtoSync::SyncFrame)},
  };
}

}  // namespace Ovanta::Network::Conversions
