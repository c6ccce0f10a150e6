/*
 * Turns a peer's command into an answer. Dispatch looks the command up in a table of Serve
 * instances; Serve checks the login, unpacks the request, calls the Answer overload for its type
 * and packs the result. What cannot be granted is thrown as a Refusal, so an Answer returns a
 * whole response or none. Login gives the session its client id, and the later steps find the
 * account, its seat and its season by that id. A seat in `_seats` ties an account to a room, while
 * `_unread` holds a summary that can be fetched without one.
 */
#include <algorithm>
#include <type_traits>
#include <utility>

#include <google/protobuf/unknown_field_set.h>

#include "engine/text/name_rule.h"
#include "server/lobby/lobby.h"
#include "server/season/reports.h"

namespace Ovanta::Server {
namespace {

namespace Wire = ProtoSync;

/// 1 January 2200.
constexpr double kStopTime = 7'258'118'400;

constexpr std::size_t kLongestKey = 128;
// In bytes, as `size()` counts them: 96 bytes hold 96 ASCII letters, but only 32 characters that
// take three bytes each in UTF-8.
constexpr std::size_t kLongestName = 96;
constexpr std::size_t kMostBodies = 100;
constexpr int kDesignedBody = 1;

// These numbers go to the client as they are. DescribeAccount does not set NotJoined itself: a
// status left unset reads as 0, which is the same value, so NotJoined must stay 0.
enum class PlayerSeasonStatus { NotJoined = 0, Joined = 1, Summary = 2 };

template <class T, class... Others>
constexpr bool kIsOneOf = (std::is_same_v<T, Others> || ...);

// The requests that are served while the session's client id is still 0. Their Answer overloads
// must not count on an account.
template <class Request>
constexpr bool kPrecedesLogin =
    kIsOneOf<Request, Wire::ServerSettingReq, Wire::ClientConfigGetReq, Wire::LoginReq>;

/// Whether the request's client id says who asks, rather than whom it asks about.
template <class Request>
constexpr bool kNamesSender = requires(Request request) { request.client_id(); } &&
                              !kIsOneOf<Request, Wire::MemberGetReq, Wire::BodyGetReq>;

/// The library refuses a text that is not UTF-8 as it refuses a malformed request. A name that is
/// not UTF-8 is a bad name like any other, though: such a request is well-formed below its texts.
template <class Request>
ErrorCode WhyUndecodable(const google::protobuf::Any& packed) {
  if constexpr (std::is_same_v<Request, Wire::NameChangeReq>) {
    // An unknown field set has no schema, so parsing into it checks the wire format but not the
    // encoding of texts. It succeeds where the UTF-8 check alone had failed. `Is` keeps a package
    // of some other message type Undecodable.
    if (google::protobuf::UnknownFieldSet fields;
        packed.Is<Request>() && fields.ParseFromString(packed.value())) {
      return ErrorCode::BadArgument;
    }
  }
  return ErrorCode::Undecodable;
}

// Gives nothing for a type other than the designed one, and the callers refuse that as
// BodyInvalid. The `dna` comes from the server's own figures, not from the request: the level's
// budget when seating, the member's current amount on an upload.
std::optional<Body> ReadBody(const Wire::BodyData& data, int dna, const Rules& rules) {
  if (data.type() != kDesignedBody) return std::nullopt;
  return Body::Designed(data.structure(), dna, rules.game);
}

}  // namespace

template <class Request>
void Lobby::Serve(Session& session, const google::protobuf::Any& packed,
                  google::protobuf::Any& answer) {
  // This comes before unpacking, so a peer that has not logged in gets AccountInvalid even for a
  // request that is malformed as well.
  if (!kPrecedesLogin<Request> && session.clientId == 0) throw Refusal{ErrorCode::AccountInvalid};
  Request request;
  if (!packed.UnpackTo(&request)) throw Refusal{WhyUndecodable<Request>(packed)};
  // Decided at compile time, since `client_id()` does not exist on every request type and a plain
  // `if` would not compile for those without it.
  if constexpr (kNamesSender<Request>) {
    if (request.client_id() != session.clientId) throw Refusal{ErrorCode::AccountInvalid};
  }
  // The answer is packed after Answer has returned, so a Refusal thrown on the way leaves `answer`
  // as it was.
  answer.PackFrom(Answer(session, request));
}

void Lobby::Dispatch(Session& session, Command command, const google::protobuf::Any& request,
                     google::protobuf::Any& answer) {
  // The Serve instances share one signature, so the type of any one of them fits the whole table.
  // `at` throws `std::out_of_range` for a command without an entry, which is not a Refusal:
  // callers must pass commands that are listed here. A new command needs an entry and an Answer
  // overload for its request.
  static const std::map<Command, decltype(&Lobby::Serve<Wire::LoginReq>)> kHandlers = {
      {Command::Login, &Lobby::Serve<Wire::LoginReq>},
      {Command::Join, &Lobby::Serve<Wire::JoinReq>},
      {Command::View, &Lobby::Serve<Wire::ViewReq>},
      {Command::ClientConfigGet, &Lobby::Serve<Wire::ClientConfigGetReq>},
      {Command::SeasonInfo, &Lobby::Serve<Wire::SeasonInfoReq>},
      {Command::BodyUpload, &Lobby::Serve<Wire::BodyUploadReq>},
      {Command::BodyGet, &Lobby::Serve<Wire::BodyGetReq>},
      {Command::MemberGet, &Lobby::Serve<Wire::MemberGetReq>},
      {Command::RankGet, &Lobby::Serve<Wire::RankGetReq>},
      {Command::SummaryGet, &Lobby::Serve<Wire::SummaryGetReq>},
      {Command::SummaryEnd, &Lobby::Serve<Wire::SummaryEndReq>},
      {Command::AnySyncSwitch, &Lobby::Serve<Wire::AnySyncSwitchReq>},
      {Command::ServerSetting, &Lobby::Serve<Wire::ServerSettingReq>},
      {Command::NameChange, &Lobby::Serve<Wire::NameChangeReq>},
      {Command::AccountInfoGet, &Lobby::Serve<Wire::AccountInfoGetReq>},
  };
  (this->*kHandlers.at(command))(session, request, answer);
}

// Finds the caller's own season and tells two failures apart. If the last id given out is 7 and
// the caller sits in 7, then 0 and 8 are SeasonNotExist, while 5 is UserIsNotInSeason. The id is
// thus a check on what the client believes, not a way to reach other seasons.
Season& Lobby::SeasonOf(const Session& session, int seasonId) const {
  if (seasonId < 1 || seasonId > _lastSeasonId) throw Refusal{ErrorCode::SeasonNotExist};
  Room* room = RoomOf(session.clientId);
  if (room == nullptr || room->season.Id() != seasonId) throw Refusal{ErrorCode::UserIsNotInSeason};
  return room->season;
}

// The refusals in this method come before its first change, so a player who is turned down keeps
// the old seat and any unread summary.
void Lobby::Seat(Session& session, const Wire::JoinReq& request) {
  const int clientId = session.clientId;
  // A summary that is still pending does not stand in the way: joining again passes it over.
  if (const Room* old = RoomOf(clientId); old && !old->season.FindMember(clientId)->outcome) {
    throw Refusal{ErrorCode::AlreadyInSeason};
  }
  const auto mode = static_cast<Mode>(request.season_mode());
  // Any number other than Battle picks the survival rules here; the comparison with `rules.mode`
  // below then refuses a mode that is neither.
  const Rules& rules = mode == Mode::Battle ? _battle : _survival;
  const std::vector<int>& budgets = rules.season.seasonInitDNAs;
  // Battle has one level for each starting budget, and survival has level 1 alone. Levels count
  // from 1: with three budgets, level 3 takes `budgets[2]` and level 4 is refused.
  const auto levels = mode == Mode::Battle ? std::ssize(budgets) : 1;
  if (mode != rules.mode || request.mode_level() < 1 || request.mode_level() > levels) {
    throw Refusal{ErrorCode::BadArgument};
  }
  const int dna = budgets[request.mode_level() - 1];
  auto body = ReadBody(request.body(), dna, rules);
  if (!body) throw Refusal{ErrorCode::BodyInvalid};
  const Account account = _accounts[clientId];
  if (!account.hasPlayed) {
    try {
      _accounts.SetPlayed(clientId);
    } catch (const DatabaseError&) {
      // The seat stands: the commit fails, and the account is marked again after it.
    }
  }

  // The first running season of this mode with a free place is taken. The level is not compared,
  // so players who start with different budgets can share a season. Without a match a new season
  // starts under the next id, and raising `_lastSeasonId` is also what lets SeasonOf accept that
  // id.
  const auto waiting = std::ranges::find_if(_running, [&](const auto& room) {
    return room->season.HasRoom() && room->season.GetRules().mode == mode;
  });
  const std::shared_ptr<Room> room = waiting != _running.end()
                                         ? *waiting
                                         : _running.emplace_back(std::make_shared<Room>(
                                               ++_lastSeasonId, rules, _dice.Seed(), Now()));
  room->season.Seat(clientId, account.name, dna, std::move(*body));
  // The seat is recorded after the season has taken the member, because other methods use
  // FindMember's result for a seated account without a null check. The assignment also replaces a
  // seat in a finished season, and the erase drops a stored summary.
  _seats[clientId] = room;
  _unread.erase(clientId);
  session.Restart(clientId);
}

void Lobby::Replace(IPeer& peer, Session& session) {
  // Clearing the id at once makes Serve refuse this session's further requests, apart from those
  // that may precede a login. The old id is kept in `replacedId`.
  session.replacedId = std::exchange(session.clientId, 0);
  CloseAfterCommit(peer);
}

template <class Response>
Response Lobby::DescribeAccount(int clientId) const {
  Response response;
  const Account account = _accounts[clientId];
  response.set_client_id(clientId);
  response.set_account_name(account.name);
  response.set_score(account.score);
  // A seat counts before an unread summary. A seated member with an outcome is reported as
  // Summary, as is an account with only an unread summary; with neither, the season fields stay
  // unset.
  if (const Room* room = RoomOf(clientId)) {
    const bool isOver = room->season.FindMember(clientId)->outcome.has_value();
    response.set_joined_season_id(room->season.Id());
    response.set_joined_season_status(
        static_cast<int>(isOver ? PlayerSeasonStatus::Summary : PlayerSeasonStatus::Joined));
  } else if (const auto unread = _unread.find(clientId); unread != _unread.end()) {
    response.set_joined_season_id(unread->second.seasonId);
    response.set_joined_season_status(static_cast<int>(PlayerSeasonStatus::Summary));
  }
  return response;
}

Wire::ServerSettingResp Lobby::Answer(Session&, const Wire::ServerSettingReq&) {
  Wire::ServerSettingResp response;
  response.set_time_stamp(Now());
  return response;
}

Wire::ClientConfigGetResp Lobby::DescribeRules(const Rules& survival, const Rules& battle) {
  Wire::ClientConfigGetResp response;
  for (const Rules* rules : {&survival, &battle}) {
    auto& config = *response.add_configs();
    config.set_mode(static_cast<int>(rules->mode));
    config.set_season_setting(rules->season.ToJson());
    config.set_game_config(rules->game.ToJson());
  }
  response.set_stop_server_time(kStopTime);
  return response;
}

Wire::ClientConfigGetResp Lobby::Answer(Session&, const Wire::ClientConfigGetReq&) {
  return _clientConfig;
}

Wire::LoginResp Lobby::Answer(Session& session, const Wire::LoginReq& request) {
  const std::string& key = request.account_id();
  if (key.empty() || key.size() > kLongestKey) throw Refusal{ErrorCode::AccountInvalid};
  // 0 means that the key is unknown. In a session that is logged in already, an unknown key
  // therefore fails the next check too, as 0 differs from the session's id, and no second account
  // is made.
  const int known = _accounts.Find(key);
  // A connection is one account: logging in again is for after an error, with the same key.
  if (session.clientId != 0 && known != session.clientId) throw Refusal{ErrorCode::AccountInvalid};
  int clientId = known;
  if (known != 0) {
    try {
      _accounts.SetSeen(known, Now());
    } catch (const DatabaseError&) {
      // The login stands: only the account's idle time is lost, and the commit tells of the rest.
    }
  } else {
    // This keeps any one address from taking the places of the accounts alone.
    if (!MayMakeAccount(session.address)) throw Refusal{ErrorCode::AccountInvalid};
    const auto made = _accounts.Create(key, Now());
    if (!made) throw Refusal{ErrorCode::AccountInvalid};
    clientId = made->id;
    // An account that made room was idle for a day, and had nothing but perhaps a connection.
    for (auto& [peer, other] : _sessions) {
      // The test for 0 is needed: sessions that have not logged in have client id 0, and would all
      // be replaced whenever no account was recycled. This session still has id 0 here, so it is
      // not hit.
      if (other.clientId == made->recycled && made->recycled != 0) Replace(*peer, other);
    }
  }

  // An account has one connection. An earlier one is most likely dead without our knowing.
  for (auto& [peer, other] : _sessions) {
    // On a repeated login this session already has the id, and would replace itself without the
    // first test.
    if (&other != &session && other.clientId == clientId) Replace(*peer, other);
  }
  session.Restart(clientId);
  auto response = DescribeAccount<Wire::LoginResp>(clientId);
  // `known` still holds what Find gave, while `clientId` may since have become the id of a new
  // account.
  response.set_is_new(known == 0);
  return response;
}

Wire::AccountInfoGetResp Lobby::Answer(Session& session, const Wire::AccountInfoGetReq&) {
  return DescribeAccount<Wire::AccountInfoGetResp>(session.clientId);
}

Wire::NameChangeResp Lobby::Answer(Session& session, const Wire::NameChangeReq& request) {
  const std::string& name = request.account_name();
  // A name reaches every other player's screen: one that shows as nothing, breaks their lines or
  // runs backwards over what follows could pass for another player's.
  if (name.size() > kLongestName || !Engine::IsShowableName(name)) {
    throw Refusal{ErrorCode::BadArgument};
  }
  _accounts.Rename(session.clientId, request.account_name());
  Wire::NameChangeResp response;
  response.set_account_name(request.account_name());
  return response;
}

/// Without a body, it asks for the seat that the account already has.
Wire::JoinResp Lobby::Answer(Session& session, const Wire::JoinReq& request) {
  // With a body, Seat either throws or leaves a seat behind. A player who is still in a running
  // season must leave the body out, or gets AlreadyInSeason instead of the seat.
  if (request.has_body()) Seat(session, request);
  const Room* room = RoomOf(session.clientId);
  if (room == nullptr) throw Refusal{ErrorCode::UserIsNotInSeason};

  const Season& season = room->season;
  Wire::JoinResp response;
  response.set_client_id(session.clientId);
  response.set_season_id(season.Id());
  response.set_season_status(static_cast<int>(season.Status()));
  *response.mutable_member() = Report::Record(season, *season.FindMember(session.clientId));
  for (const Member& member : season.Members()) response.add_joined_client_ids(member.clientId);
  response.set_wait_time_left(season.SecondsToSeat());
  return response;
}

/// Only members watch a season, so this grants nothing that they do not have.
Wire::ViewResp Lobby::Answer(Session& session, const Wire::ViewReq& request) {
  Wire::ViewResp response;
  response.set_client_id(session.clientId);
  // SeasonOf is called for its checks; the id that comes back equals the one asked for.
  response.set_season_id(SeasonOf(session, request.season_id()).Id());
  return response;
}

Wire::SeasonInfoResp Lobby::Answer(Session& session, const Wire::SeasonInfoReq& request) {
  return Report::Info(SeasonOf(session, request.season_id()));
}

Wire::MemberGetResp Lobby::Answer(Session& session, const Wire::MemberGetReq& request) {
  const Season& season = SeasonOf(session, request.season_id());
  // Here the client id names the member asked about. The lookup stays within the asker's own
  // season, so a player of another season is not found.
  const Member* member = season.FindMember(request.client_id());
  if (member == nullptr) throw Refusal{ErrorCode::UserIsNotInSeason};
  Wire::MemberGetResp response;
  *response.mutable_member() = Report::Record(season, *member);
  return response;
}

Wire::BodyGetResp Lobby::Answer(Session& session, const Wire::BodyGetReq& request) {
  const Season& season = SeasonOf(session, request.season_id());
  const Member* member = season.FindMember(request.client_id());
  if (member == nullptr) throw Refusal{ErrorCode::UserIsNotInSeason};
  const int index = request.body_index();
  if (index < 0 || index >= std::ssize(member->bodies)) throw Refusal{ErrorCode::BodyDataNotExist};
  Wire::BodyGetResp response;
  response.set_client_id(member->clientId);
  response.set_season_id(season.Id());
  response.set_body_index(index);
  *response.mutable_body() = Report::BodyAt(season, *member, index);
  return response;
}

/// The request's `dna_use` is a difference from figures that may be stale, and is not used.
Wire::BodyUploadResp Lobby::Answer(Session& session, const Wire::BodyUploadReq& request) {
  Room* room = RoomOf(session.clientId);
  if (room == nullptr) throw Refusal{ErrorCode::UserIsNotInSeason};
  Season& season = room->season;
  const Member& member = *season.FindMember(session.clientId);
  // An outcome ends uploads, though the seat remains until the summary is dealt with. The two
  // codes tell a member who died out from one whose season ended otherwise.
  if (member.outcome) {
    throw Refusal{member.outcome->isExtinct ? ErrorCode::UserIsDeadInSeason
                                            : ErrorCode::UserIsNotInSeason};
  }
  auto body = ReadBody(request.body(), season.DnaOf(member), season.GetRules());
  // The limit is tested before adding: a member with 99 bodies may add one more, and one with 100
  // is refused.
  if (!body || member.bodies.size() >= kMostBodies) throw Refusal{ErrorCode::BodyInvalid};
  season.AddBody(member, std::move(*body));
  Wire::BodyUploadResp response;
  // Read after AddBody, so that it is the index of the new body. `member` is a reference into the
  // season and is used again here, so AddBody must leave it valid.
  response.set_body_index(season.SpeciesOf(member).newestIndex);
  return response;
}

Wire::RankGetResp Lobby::Answer(Session& session, const Wire::RankGetReq& request) {
  Wire::RankGetResp response;
  *response.mutable_rank_datas() = Report::Ranks(SeasonOf(session, request.season_id()));
  return response;
}

Wire::AnySyncSwitchResp Lobby::Answer(Session& session, const Wire::AnySyncSwitchReq& request) {
  if (request.type() != static_cast<int>(Command::SyncFrame)) throw Refusal{ErrorCode::BadArgument};
  // Only opening needs a seat. Closing is accepted without one, so a client can still turn the
  // frames off after its season.
  if (request.open() && !RoomOf(session.clientId)) throw Refusal{ErrorCode::UserIsNotInSeason};
  // Asking for the state that already holds changes nothing: a second open does not set
  // `isCatchingUp` again for a session that has caught up. Closing clears both flags.
  if (request.open() != session.wantsFrames) {
    session.wantsFrames = session.isCatchingUp = request.open();
  }
  return {};
}

Wire::SummaryGetResp Lobby::Answer(Session& session, const Wire::SummaryGetReq& request) {
  // The stored summary is tried first, as it needs no room. Otherwise the summary is made from the
  // season, once the member has an outcome. Reading does not use it up, so a client may ask again
  // until it sends SummaryEnd.
  if (const Unread* unread = UnreadOf(session.clientId, request.season_id())) {
    Wire::SummaryGetResp response;
    *response.mutable_data() = unread->summary;
    return response;
  }
  const Season& season = SeasonOf(session, request.season_id());
  const Member& member = *season.FindMember(session.clientId);
  if (!member.outcome) throw Refusal{ErrorCode::SummaryNotReady};
  Wire::SummaryGetResp response;
  *response.mutable_data() = Report::Summary(season, member);
  return response;
}

Wire::SummaryEndResp Lobby::Answer(Session& session, const Wire::SummaryEndReq& request) {
  if (UnreadOf(session.clientId, request.season_id())) {
    _unread.erase(session.clientId);
    return {};
  }
  const Season& season = SeasonOf(session, request.season_id());
  // Without this check a player could give up the seat in the middle of a running season.
  if (!season.FindMember(session.clientId)->outcome) throw Refusal{ErrorCode::SummaryNotReady};
  _seats.erase(session.clientId);
  return {};
}

}  // namespace Ovanta::Server
