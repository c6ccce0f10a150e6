/// The game behind the sockets: who is logged in, which seasons run, and the answer to every
/// request (requests.cpp).
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "proto/messages.h"
#include "server/lobby/accounts.h"
#include "server/net/wire.h"
#include "server/season/season.h"

namespace Ovanta::Server {

class Lobby {
 public:
  static constexpr int kDefaultNewAccountsPerMinute = 30;
  /// Times spans, which a change to the date must not stretch or cut short.
  using Clock = std::chrono::steady_clock;

  struct Options {
    std::filesystem::path dataFolder;
    std::optional<std::filesystem::path> configFolder;
    std::uint32_t seed = 0;
    /// The date, in Unix seconds, as the clients are told it; the system's when empty.
    std::function<double()> clock;
    /// What the lobby's time spans are measured on; `Clock::now` when empty.
    std::function<Clock::time_point()> steadyClock;
    /// How many accounts one address may make in a minute, so that no single script can take all
    /// the accounts there are. A LAN party's players each have an address of their own.
    int newAccountsPerMinute = kDefaultNewAccountsPerMinute;
    /// At the most accounts, a newcomer takes the place of one that never did anything.
    int mostAccounts = Accounts::kDefaultMostAccounts;
  };

  /// Throws when the settings or the accounts cannot be read, and `FolderTaken` when another server
  /// holds the data folder.
  explicit Lobby(const Options& options);

  /// Advances every season that runs by a frame, and tells its players.
  void Step();
  /// Stores the changes to the accounts since the last call with one sync, then sends what waited
  /// for them. Call once a frame, after `Step`.
  void Commit();
  /// A frame that no client should send closes the peer.
  void Receive(IPeer& peer, Command command, std::string_view body);
  /// Call before a peer is destroyed. Its account keeps its seat.
  void Forget(IPeer& peer);
  bool HasLoggedIn(IPeer& peer) const {
    const auto found = _sessions.find(&peer);
    return found != _sessions.end() && found->second.clientId != 0;
  }

 private:
  struct Session {
    /// Starts afresh on the account, or on none, from the same address.
    void Restart(int id = 0) { *this = {.clientId = id, .address = std::move(address)}; }

    int clientId = 0;  ///< 0 before login.
    /// The account that another connection logged in to since the last commit. This one acts for
    /// nobody from then on, and is closed with the commit, or acts for it again if that fails.
    int replacedId = 0;
    bool wantsFrames = false;
    bool isCatchingUp = false;  ///< The recent frames have yet to be sent.
    std::string address;        ///< The peer's.
  };

  /// A season, for as long as a player has a seat in it and it is not over, or someone watches it.
  struct Room {
    Room(int id, const Rules& rules, std::uint32_t seed, double now)
        : season(id, rules, seed, now) {}

    Season season;
    std::deque<Frame> recentFrames;
  };

  /// All that is kept for an account of a season that is over and that nobody watches: the summary
  /// that it has yet to read.
  struct Unread {
    int seasonId = 0;
    ProtoSync::SummaryData summary;
    Clock::time_point lastSeen;  ///< When the account was last logged in.
  };

  /// What is sent while changes to the accounts wait for their commit, in order. If they cannot be
  /// stored, what may tell of them gives way: an answer to its error, `ifLost`, and a push, which
  /// has none, closes its connection, to log in afresh.
  struct Held {
    IPeer* peer = nullptr;
    Frame frame;
    Frame ifLost;
    /// Nothing that it tells of is undone with the changes, so it is sent all the same while its
    /// connection is logged in to the account that it was for.
    bool stands = false;
    int clientId = 0;
    /// A login, which is undone with the changes: its connection is logged out again.
    bool logsIn = false;
    /// A request worked out once the commit is known: a join, whose seat shows its account's name
    /// and is taken only for an account that is stored, from what the database holds, or one that
    /// came after a join on the same connection and waits behind it.
    std::optional<ProtoSync::Request> request;
    Command command = Command::Join;
    /// The connection is closed for a change, and stays open if the change is undone.
    bool closes = false;
    /// A push of this season, which a connection that a join moved to another is not sent.
    int seasonId = 0;
  };

  /// The accounts that an address made in the last minute.
  struct Newcomers {
    std::deque<Clock::time_point> times;  ///< Oldest first.
    bool isWarned = false;
  };

  /// The peers of one room, with their sessions.
  using Watchers = std::vector<std::pair<IPeer*, Session*>>;

  /// Thrown to refuse a request.
  struct Refusal {
    ErrorCode code;
  };

  double Now() const;
  static ProtoSync::ClientConfigGetResp DescribeRules(const Rules& survival, const Rules& battle);

  Room* RoomOf(int clientId) const;
  /// The summary that the account has yet to read of this season, if its season is gone.
  const Unread* UnreadOf(int clientId, int seasonId) const;
  void Advance(Room& room, const Watchers& watchers);
  /// Keeps the unread summaries of a season that is over, and lets go of its seats.
  void Shelve(const Room& room);
  /// Forgets the unread summaries of those gone for a day, and the addresses that made no account
  /// in the last minute.
  void ForgetTheLongGone();
  /// Whether the address may make another account now. Counts it if so.
  bool MayMakeAccount(const std::string& address);
  /// Answers the request, or holds it or its answer for the commit. At the commit, what it tells
  /// is known to stand or fall already.
  void Handle(IPeer& peer, Session& session, Command command, ProtoSync::Request request,
              bool isAtCommit);
  /// Whether a request of the peer, or at the commit anything for it, waits for the commit.
  bool HoldsFor(const IPeer& peer, bool isAtCommit) const;
  /// The answer to a request, or the error that refused it.
  Frame Respond(Session& session, Command command, const ProtoSync::Request& request);
  /// Closes the connection now, or after the commit if a change waits for one.
  void CloseAfterCommit(IPeer& peer);
  /// Sends the frame now, or after the commit if a change waits for one.
  void Send(IPeer& peer, Frame frame);
  void Send(IPeer& peer, Frame frame, Held held);
  void Tell(IPeer& peer, Session& session, const Room& room, bool hasNewFrame);

  void Dispatch(Session& session, Command command, const google::protobuf::Any& request,
                google::protobuf::Any& answer);
  template <class Request>
  void Serve(Session& session, const google::protobuf::Any& packed, google::protobuf::Any& answer);
  /// The season that the session has a seat in, which must be this one.
  Season& SeasonOf(const Session& session, int seasonId) const;
  void Seat(Session& session, const ProtoSync::JoinReq& request);
  /// Another connection logged in to the session's account: this one acts for nobody now, and is
  /// closed with the commit.
  void Replace(IPeer& peer, Session& session);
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
  /// The same for every client, and some kilobytes of JSON.
  const ProtoSync::ClientConfigGetResp _clientConfig;
  Accounts _accounts;
  Dice _dice;
  std::map<IPeer*, Session> _sessions;
  std::function<double()> _clock;
  std::function<Clock::time_point()> _steadyClock;
  const int _newAccountsPerMinute;
  std::map<std::string, Newcomers> _newcomers;
  /// By client id, from joining until the summary is acknowledged or the season, over, is shelved.
  std::map<int, std::shared_ptr<Room>> _seats;
  /// By client id.
  std::map<int, Unread> _unread;
  /// By season id, until the season is over and holds nothing to send.
  std::vector<std::shared_ptr<Room>> _running;
  std::vector<Held> _held;
  /// Scores awarded since the last commit that stored its changes, by client id: a commit that
  /// fails loses them, and they are awarded again for the next.
  std::vector<std::pair<int, int>> _owed;
  int _lastSeasonId = 0;
  int _framesToSweep;
};

}  // namespace Ovanta::Server
