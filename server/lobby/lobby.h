/// The game behind the sockets: who is logged in, which seasons run, and the answer to every
/// request (requests.cpp).
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "proto/messages.h"
#include "server/lobby/accounts.h"
#include "server/net/wire.h"
#include "server/season/season.h"

namespace Ovanta::Server {

class Lobby {
 public:
  struct Options {
    std::filesystem::path dataFolder;
    std::optional<std::filesystem::path> configFolder;
    std::uint32_t seed = 0;
  };

  /// Throws when the settings or the accounts cannot be read.
  explicit Lobby(const Options& options);

  /// Advances every season by a frame, and tells its players.
  void Step();
  /// A frame that no client should send closes the peer.
  void Receive(IPeer& peer, Command command, std::string_view body);
  /// Call before a peer is destroyed. Its account keeps its seat.
  void Forget(IPeer& peer) { _sessions.erase(&peer); }
  bool HasLoggedIn(IPeer& peer) const {
    const auto found = _sessions.find(&peer);
    return found != _sessions.end() && found->second.clientId != 0;
  }

 private:
  struct Session {
    int clientId = 0;  ///< 0 before login.
    bool wantsFrames = false;
    bool isCatchingUp = false;  ///< The recent frames have yet to be sent.
  };

  /// A season, for as long as a player has a seat in it.
  struct Room {
    Room(int id, const Rules& rules, std::uint32_t seed) : season(id, rules, seed, Now()) {}

    Season season;
    std::deque<Frame> recentFrames;
  };

  /// Thrown to refuse a request.
  struct Refusal {
    ErrorCode code;
  };

  static double Now();

  Room* RoomOf(int clientId) const;
  void Advance(Room& room);
  void Tell(IPeer& peer, Session& session, const Room& room, bool hasNewFrame);

  void Dispatch(Session& session, Command command, const google::protobuf::Any& request,
                google::protobuf::Any& answer);
  template <class Request>
  void Serve(Session& session, const google::protobuf::Any& packed, google::protobuf::Any& answer);
  /// The season that the session has a seat in, which must be this one.
  Season& SeasonOf(const Session& session, int seasonId) const;
  void Seat(Session& session, const ProtoSync::JoinReq& request);
  template <class Response>
  Response DescribeAccount(int clientId) const;

  ProtoSync::ServerSettingResp Answer(Session&, const ProtoSync::ServerSettingReq&);
  ProtoSync::ClientConfigGetResp Answer(Session&, const ProtoSync::ClientConfigGetReq&);
  ProtoSync::LoginResp Answer(Session&, const ProtoSync::LoginReq&);
  ProtoSync::AccountInfoGetResp Answer(Session&, const ProtoSync::AccountInfoGetReq&);
  ProtoSync::NameChangeResp Answer(Session&, const ProtoSync::NameChangeReq&);
  ProtoSync::JoinResp Answer(Session&, const ProtoSync::JoinReq&);
  ProtoSync::ViewResp Answer(Session&, const ProtoSync::ViewReq&);
  ProtoSync::SeasonInfoResp Answer(Session&, const ProtoSync::SeasonInfoReq&);
  ProtoSync::MemberGetResp Answer(Session&, const ProtoSync::MemberGetReq&);
  ProtoSync::BodyGetResp Answer(Session&, const ProtoSync::BodyGetReq&);
  ProtoSync::BodyUploadResp Answer(Session&, const ProtoSync::BodyUploadReq&);
  ProtoSync::RankGetResp Answer(Session&, const ProtoSync::RankGetReq&);
  ProtoSync::AnySyncSwitchResp Answer(Session&, const ProtoSync::AnySyncSwitchReq&);
  ProtoSync::SummaryGetResp Answer(Session&, const ProtoSync::SummaryGetReq&);
  ProtoSync::SummaryEndResp Answer(Session&, const ProtoSync::SummaryEndReq&);

  const Rules _survival;
  const Rules _battle;
  Accounts _accounts;
  Dice _dice;
  std::map<IPeer*, Session> _sessions;
  /// By client id, from joining until the summary is acknowledged.
  std::map<int, std::shared_ptr<Room>> _seats;
  int _lastSeasonId = 0;
};

}  // namespace Ovanta::Server
