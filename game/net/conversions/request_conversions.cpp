/*
 * Fills the wire message for each request record and lists the pairs for the registry. `Bind`
 * wraps the matching `Serialize` overload in a function that takes any `IRequestHandler`, so the
 * sender needs to know only the command. Tokens are not set here: the connection puts them on the
 * envelope around the message. To add a request, write an overload, unless `RequestInSeason`
 * covers it, and add a row to `RequestBindings`.
 */
#include "game/net/conversions/conversions.h"
#include "game/net/requests/requests.h"
#include "game/world/properties/property_data.h"
#include "proto/messages.h"

namespace Ovanta::Network::Conversions {
namespace {

using namespace Request;
using Client::ServerCommandProtocAttribute;

// `Pack` leaves the type at 0, which means no body, so the receiver would not know how to read the
// structure without this mark.
ProtoSync::BodyData PackDesigned(const Body::Metadata::SharedBody& source, GameMode mode) {
  ProtoSync::BodyData body = Pack(source, mode);
  body.set_type(kDesignedBody);
  return body;
}

void Serialize(const RequestLogin& request, ProtoSync::LoginReq& message) {
  message.set_account_id(request.accountName);
}

void Serialize(const RequestAccountInfoGet& request, ProtoSync::AccountInfoGetReq& message) {
  message.set_client_id(request.clientId);
}

void Serialize(const RequestJoinSeason& request, ProtoSync::JoinReq& message) {
  message.set_client_id(request.clientId);
  // Without a body only the client id is sent; the mode, the level and the DNA keep their
  // defaults.
  if (!request.bodyMetadata) return;
  *message.mutable_body() = PackDesigned(request.bodyMetadata, request.gameMode);
  // Computed from the body here, whereas an upload sends the `dnaUse` that its request brings
  // along.
  message.set_dna_use(
      GamePlay::Property::PropertyData<>::DnaUsed(request.gameMode, request.bodyMetadata));
  message.set_season_mode(static_cast<int>(request.gameMode));
  message.set_mode_level(request.initDnaLevel);
}

// Empty, but needed: `Bind` calls `Serialize` for each record that it is given.
void Serialize(const RequestClientConfigGet&, ProtoSync::ClientConfigGetReq&) {}

void Serialize(const RequestSeasonInfo& request, ProtoSync::SeasonInfoReq& message) {
  message.set_season_id(request.seasonId);
}

void Serialize(const RequestUploadBodyData& request, ProtoSync::BodyUploadReq& message) {
  message.set_client_id(request.clientId);
  message.set_dna_use(request.dnaUse);
  *message.mutable_body() = PackDesigned(request.metadata, request.gameMode);
}

void Serialize(const RequestBodyGet& request, ProtoSync::BodyGetReq& message) {
  message.set_client_id(request.clientId);
  message.set_season_id(request.seasonId);
  message.set_body_index(request.bodyIndex);
}

// Serves the requests that name just a client and a season and have no overload of their own, such
// as `RequestRankGet`.
template <ServerCommand kCommand, class TResponse, class Message>
void Serialize(const RequestInSeason<kCommand, TResponse>& request, Message& message) {
  message.set_client_id(request.clientId);
  message.set_season_id(request.seasonId);
}

void Serialize(const RequestSyncSwitch& request, ProtoSync::AnySyncSwitchReq& message) {
  message.set_type(request.syncType);
  message.set_open(request.isEnableSync);
}

void Serialize(const RequestServerSettings&, ProtoSync::ServerSettingReq&) {}

void Serialize(const RequestNameChange& request, ProtoSync::NameChangeReq& message) {
  message.set_client_id(request.clientId);
  message.set_account_name(request.accountName);
}

template <class Record, class Message>
ServerCommandProtocAttribute Bind(ServerCommand command) {
  const auto serialize = [](const Client::IRequestHandler& handler) {
    auto message = std::make_unique<Message>();
    // Throws `std::bad_cast` when the handler is not the record bound to its command;
    // `SendRequest` reports that as `SerializeError`.
    Serialize(dynamic_cast<const Record&>(handler), *message);
    return message;
  };
  return {command, Client::ServerCommandType::Request, &typeid(Message), serialize};
}

}  // namespace

std::vector<ServerCommandProtocAttribute> RequestBindings() {
  using enum ServerCommand;
  // The compiler checks that a record and a message have a fitting overload, but not that the
  // command belongs to them.
  return {
      Bind<RequestLogin, ProtoSync::LoginReq>(LoginReq),
      Bind<RequestJoinSeason, ProtoSync::JoinReq>(JoinReq),
      Bind<RequestClientConfigGet, ProtoSync::ClientConfigGetReq>(ClientConfigGetReq),
      Bind<RequestSeasonInfo, ProtoSync::SeasonInfoReq>(SeasonInfoReq),
      Bind<RequestUploadBodyData, ProtoSync::BodyUploadReq>(BodyUploadReq),
      Bind<RequestBodyGet, ProtoSync::BodyGetReq>(BodyGetReq),
      Bind<RequestMemberGet, ProtoSync::MemberGetReq>(MemberGetReq),
      Bind<RequestRankGet, ProtoSync::RankGetReq>(RankGetReq),
      Bind<RequestSummaryGet, ProtoSync::SummaryGetReq>(SummaryGetReq),
      Bind<RequestSummaryEnd, ProtoSync::SummaryEndReq>(SummaryEndReq),
      Bind<RequestSyncSwitch, ProtoSync::AnySyncSwitchReq>(AnySyncSwitchReq),
      Bind<RequestServerSettings, ProtoSync::ServerSettingReq>(ServerSettingReq),
      Bind<RequestNameChange, ProtoSync::NameChangeReq>(NameChangeReq),
      Bind<RequestAccountInfoGet, ProtoSync::AccountInfoGetReq>(AccountInfoGetReq),
  };
}

}  // namespace Ovanta::Network::Conversions
