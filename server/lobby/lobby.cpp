#include "server/lobby/lobby.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include <fmt/core.h>

#include "server/log.h"
#include "server/season/reports.h"

namespace Ovanta::Server {
namespace {

/// A client shows nothing until it has buffered this many frames. One that switches the stream on
/// gets the last of them at once, or it would wait for ever in a season that is about to end.
constexpr std::size_t kRecentFrames = 60;
/// A summary that nobody has come for in this long is most likely never read: its player has moved
/// to another server, or lost the device.
constexpr std::chrono::hours kUnreadFor(24);
constexpr int kFramesBetweenSweeps = 60 * kFramesPerSecond;
constexpr std::chrono::minutes kMinute(1);

double SystemClock() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

Frame Push(Command command, const Season& season, const google::protobuf::Message& message) {
  ProtoSync::Sync sync;
  sync.set_token(
      fmt::format("{}-{}-{}", static_cast<int>(command), season.Id(), season.GetWorld().Frame()));
  sync.set_should_ack(command == Command::SyncSeasonEnd);
  sync.mutable_body()->PackFrom(message);
  return MakeFrame(command, sync.SerializeAsString());
}

template <class Message>
bool Parse(std::string_view bytes, Message& message) {
  return message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

Lobby::Lobby(const Options& options)
    : _survival(Mode::Survival, options.configFolder),
      _battle(Mode::Battle, options.configFolder),
      _clientConfig(DescribeRules(_survival, _battle)),
      _accounts(options.dataFolder, options.mostAccounts),
      _dice(options.seed),
      _clock(options.clock ? options.clock : SystemClock),
      _steadyClock(options.steadyClock ? options.steadyClock : Clock::now),
      _newAccountsPerMinute(options.newAccountsPerMinute),
      _framesToSweep(kFramesBetweenSweeps) {}

void Lobby::Step() {
  std::map<const Room*, Watchers> watchers;
  for (auto& [peer, session] : _sessions) {
    if (const Room* room = RoomOf(session.clientId)) watchers[room].emplace_back(peer, &session);
  }
  for (const auto& room : _running) Advance(*room, watchers[room.get()]);
  // A finished season is kept while its players watch it, and costs no time a frame.
  std::erase_if(_running, [](const std::shared_ptr<Room>& room) {
    return room->season.Status() == SeasonStatus::Finish && room->recentFrames.empty();
  });
  if (--_framesToSweep == 0) {
    _framesToSweep = kFramesBetweenSweeps;
    ForgetTheLongGone();
  }
}

void Lobby::Commit() {
  bool isStored = true;
  try {
    _accounts.Commit();
    _owed.clear();
    for (auto& [peer, session] : _sessions) session.replacedId = 0;
  } catch (const DatabaseError& error) {
    isStored = false;
    Log::Warn(fmt::format("Changes to the accounts were lost: {}", error.what()));
    // A login that replaced a connection is undone, and the connection acts for its account again.
    for (auto& [peer, session] : _sessions) {
      if (session.replacedId != 0) session.clientId = std::exchange(session.replacedId, 0);
    }
    // An account made since the last commit is gone again, and nobody is logged in to it. It took
    // no seat: a seat waits for the commit while a change does.
    for (auto& [peer, session] : _sessions) {
      if (session.clientId != 0 && !_accounts.Has(session.clientId)) session.Restart();
    }
    std::erase_if(_seats, [&](const auto& seat) { return !_accounts.Has(seat.first); });
    std::erase_if(_unread, [&](const auto& unread) { return !_accounts.Has(unread.first); });
    std::erase_if(_owed, [&](const auto& owed) { return !_accounts.Has(owed.first); });
    // The seats and the seasons' awards stand, so what they gave the accounts is made again, to go
    // with the next commit.
    try {
      for (const auto& [clientId, room] : _seats) {
        if (!_accounts[clientId].hasPlayed) _accounts.SetPlayed(clientId);
      }
      for (const auto& [clientId, award] : _owed) _accounts.Award(clientId, award);
    } catch (const DatabaseError&) {
      // Then the next commit fails too, and they are made again after it.
    }
  }
  for (Held& held : std::exchange(_held, {})) {
    const auto session = _sessions.find(held.peer);
    const bool isStillFor = session != _sessions.end() && session->second.clientId == held.clientId;
    const Room* room = RoomOf(held.clientId);
    if (held.seasonId != 0 && (room == nullptr || room->season.Id() != held.seasonId)) continue;
    if (held.closes) {
      if (isStored) held.peer->Close();
    } else if (held.request) {
      // A connection that was replaced, or whose account made room for another, is answered as one
      // logged in to nothing.
      if (session != _sessions.end() && (isStillFor || isStored)) {
        Handle(*held.peer, session->second, held.command, std::move(*held.request), true);
      } else {
        held.peer->Send(held.ifLost);
      }
    } else if (isStored) {
      held.peer->Send(held.frame);
    } else {
      if (held.logsIn && isStillFor) session->second.Restart();
      if (held.stands && isStillFor) {
        held.peer->Send(held.frame);
      } else if (held.ifLost) {
        held.peer->Send(held.ifLost);
      }
    }
  }
}

void Lobby::Forget(IPeer& peer) {
  if (const auto session = _sessions.find(&peer); session != _sessions.end()) {
    const auto unread = _unread.find(session->second.clientId);
    if (unread != _unread.end()) unread->second.lastSeen = _steadyClock();
    _sessions.erase(session);
  }
  std::erase_if(_held, [&](const Held& held) { return held.peer == &peer; });
}

void Lobby::Receive(IPeer& peer, Command command, std::string_view body) {
  // Nothing is ever pushed twice, so an acknowledgement only has to be well-formed.
  if (ProtoSync::SyncAck ack; command == Command::SyncAck && Parse(body, ack)) return;
  ProtoSync::Request request;
  if (!IsRequest(command) || !Parse(body, request)) return peer.Close();

  Session& session = _sessions[&peer];
  if (session.address.empty()) session.address = peer.Address();
  Handle(peer, session, command, std::move(request), false);
}

bool Lobby::HoldsFor(const IPeer& peer, bool isAtCommit) const {
  return std::ranges::any_of(
      _held, [&](const Held& held) { return held.peer == &peer && (isAtCommit || held.request); });
}

void Lobby::Handle(IPeer& peer, Session& session, Command command, ProtoSync::Request request,
                   bool isAtCommit) {
  ProtoSync::Response lost;
  lost.set_token(request.token());
  lost.set_err_code(static_cast<int>(ErrorCode::Internal));
  Frame ifLost = MakeFrame(AnswerTo(command), lost.SerializeAsString());
  // A join waits for the commit while changes do, and what its connection asks after it waits
  // behind it, to be worked out in order.
  const bool isJoinToHold = !isAtCommit && command == Command::Join && session.clientId != 0 &&
                            _accounts.Uncommitted() > 0;
  if (isJoinToHold || (_accounts.Uncommitted() > 0 && HoldsFor(peer, isAtCommit))) {
    _held.push_back({.peer = &peer,
                     .ifLost = std::move(ifLost),
                     .clientId = session.clientId,
                     .request = std::move(request),
                     .command = command});
    return;
  }
  const int changes = _accounts.Uncommitted();
  const int asked = session.clientId;
  Frame frame = Respond(session, command, request);
  if (_accounts.Uncommitted() == 0) return peer.Send(std::move(frame));
  // An answer that tells of an account may tell of a change that the frame made before it, such as
  // a new name, and a summary of the award that a season's end owes it. What a season holds is no
  // account's, and stands.
  const bool isOwed =
      std::ranges::any_of(_owed, [&](const auto& owed) { return owed.first == session.clientId; });
  const bool tellsOfAccount = command == Command::Login || command == Command::AccountInfoGet ||
                              (command == Command::SummaryGet && isOwed);
  const bool stands = _accounts.Uncommitted() == changes && !tellsOfAccount;
  // At the commit, a seat stands whatever becomes of the account's mark of having played.
  if (isAtCommit && (stands || command == Command::Join)) return peer.Send(std::move(frame));
  Send(peer, std::move(frame),
       {.ifLost = std::move(ifLost),
        .stands = stands,
        .clientId = session.clientId,
        .logsIn = session.clientId != asked});
}

Frame Lobby::Respond(Session& session, Command command, const ProtoSync::Request& request) {
  ProtoSync::Response response;
  response.set_token(request.token());
  try {
    Dispatch(session, command, request.body(), *response.mutable_body());
  } catch (const Refusal& refusal) {
    response.set_err_code(static_cast<int>(refusal.code));
  } catch (const std::exception& error) {
    Log::Warn(fmt::format("Request {} failed: {}", static_cast<int>(command), error.what()));
    response.set_err_code(static_cast<int>(ErrorCode::Internal));
  }
  if (response.err_code() != 0) response.clear_body();
  return MakeFrame(AnswerTo(command), response.SerializeAsString());
}

void Lobby::CloseAfterCommit(IPeer& peer) {
  if (_accounts.Uncommitted() == 0) return peer.Close();
  _held.push_back({.peer = &peer, .closes = true});
}

void Lobby::Send(IPeer& peer, Frame frame) { Send(peer, std::move(frame), {}); }

void Lobby::Send(IPeer& peer, Frame frame, Held held) {
  if (_accounts.Uncommitted() == 0) return peer.Send(std::move(frame));
  held.peer = &peer;
  held.frame = std::move(frame);
  _held.push_back(std::move(held));
}

double Lobby::Now() const { return _clock(); }

Lobby::Room* Lobby::RoomOf(int clientId) const {
  const auto found = _seats.find(clientId);
  return found != _seats.end() ? found->second.get() : nullptr;
}

const Lobby::Unread* Lobby::UnreadOf(int clientId, int seasonId) const {
  const auto found = _unread.find(clientId);
  return found != _unread.end() && found->second.seasonId == seasonId ? &found->second : nullptr;
}

void Lobby::Advance(Room& room, const Watchers& watchers) {
  Season& season = room.season;
  const bool hasNewFrame = season.Status() == SeasonStatus::OnGoing;
  for (const Member* member : season.Step()) {
    // A member whose seat was let go of is owed nothing.
    if (!member->robot && RoomOf(member->clientId) == &room) {
      _owed.emplace_back(member->clientId, member->outcome->award);
      try {
        _accounts.Award(member->clientId, member->outcome->award);
      } catch (const DatabaseError&) {
        // The commit fails, and the award is made again after it.
      }
    }
  }
  if (hasNewFrame) {
    room.recentFrames.push_back(Push(Command::SyncFrame, season, Report::Snapshot(season)));
    if (room.recentFrames.size() > kRecentFrames) room.recentFrames.pop_front();
  }
  for (const auto& [peer, session] : watchers) Tell(*peer, *session, room, hasNewFrame);
  // Players who have gone may never come back for their summaries, and need nothing else.
  if (watchers.empty() && season.Status() == SeasonStatus::Finish && !room.recentFrames.empty()) {
    room.recentFrames = {};
    Shelve(room);
  }
}

void Lobby::Shelve(const Room& room) {
  const Season& season = room.season;
  for (const Member& member : season.Members()) {
    const auto seat = _seats.find(member.clientId);
    if (member.robot || seat == _seats.end() || seat->second.get() != &room) continue;
    _unread[member.clientId] = {season.Id(), Report::Summary(season, member), _steadyClock()};
    _seats.erase(seat);
  }
}

void Lobby::ForgetTheLongGone() {
  const Clock::time_point now = _steadyClock();
  for (const auto& [peer, session] : _sessions) {
    if (const auto found = _unread.find(session.clientId); found != _unread.end()) {
      found->second.lastSeen = now;
    }
  }
  std::erase_if(_unread,
                [&](const auto& unread) { return unread.second.lastSeen < now - kUnreadFor; });
  std::erase_if(_newcomers, [&](const auto& newcomers) {
    return newcomers.second.times.empty() || newcomers.second.times.back() < now - kMinute;
  });
}

bool Lobby::MayMakeAccount(const std::string& address) {
  const Clock::time_point now = _steadyClock();
  Newcomers& newcomers = _newcomers[address];
  std::deque<Clock::time_point>& times = newcomers.times;
  while (!times.empty() && times.front() < now - kMinute) times.pop_front();
  if (std::ssize(times) < _newAccountsPerMinute) {
    times.push_back(now);
    newcomers.isWarned = false;
    return true;
  }
  if (!newcomers.isWarned) {
    newcomers.isWarned =
        Log::Warn(fmt::format("{} made {} accounts within a minute, and makes no more for a while",
                              address, times.size()));
  }
  return false;
}

void Lobby::Tell(IPeer& peer, Session& session, const Room& room, bool hasNewFrame) {
  // A push tells of the season alone, which no lost change takes back.
  const auto push = [&](Frame frame) {
    Send(peer, std::move(frame),
         {.stands = true, .clientId = session.clientId, .seasonId = room.season.Id()});
  };
  if (std::exchange(session.isCatchingUp, false)) {
    for (const Frame& frame : room.recentFrames) push(frame);
  } else if (session.wantsFrames && hasNewFrame) {
    push(room.recentFrames.back());
  }
  if (!hasNewFrame) return;

  const Season& season = room.season;
  const bool isOver = season.Status() == SeasonStatus::Finish;
  if (isOver || season.GetWorld().Frame() % kFramesPerSecond == 0) {
    const Member& member = *season.FindMember(session.clientId);
    push(Push(Command::SyncMemberBase, season, Report::Status(season, member)));
  }
  if (isOver) {
    ProtoSync::SyncSeasonEnd end;
    end.set_season_id(season.Id());
    push(Push(Command::SyncSeasonEnd, season, end));
  }
}

}  // namespace Ovanta::Server
