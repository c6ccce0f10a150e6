#include "server/lobby/lobby.h"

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
      _accounts(options.dataFolder),
      _dice(options.seed) {}

void Lobby::Step() {
  std::map<int, Room*> rooms;
  for (const auto& [clientId, room] : _seats) rooms[room->season.Id()] = room.get();
  for (const auto& [id, room] : rooms) Advance(*room);
}

void Lobby::Receive(IPeer& peer, Command command, std::string_view body) {
  // Nothing is ever pushed twice, so an acknowledgement only has to be well-formed.
  if (ProtoSync::SyncAck ack; command == Command::SyncAck && Parse(body, ack)) return;
  ProtoSync::Request request;
  if (!IsRequest(command) || !Parse(body, request)) return peer.Close();

  ProtoSync::Response response;
  response.set_token(request.token());
  try {
    Dispatch(_sessions[&peer], command, request.body(), *response.mutable_body());
  } catch (const Refusal& refusal) {
    response.set_err_code(static_cast<int>(refusal.code));
  } catch (const std::exception& error) {
    Log::Warn(fmt::format("Request {} failed: {}", static_cast<int>(command), error.what()));
    response.set_err_code(static_cast<int>(ErrorCode::Internal));
  }
  if (response.err_code() != 0) response.clear_body();
  peer.Send(MakeFrame(AnswerTo(command), response.SerializeAsString()));
}

double Lobby::Now() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

Lobby::Room* Lobby::RoomOf(int clientId) const {
  const auto found = _seats.find(clientId);
  return found != _seats.end() ? found->second.get() : nullptr;
}

void Lobby::Advance(Room& room) {
  Season& season = room.season;
  const bool hasNewFrame = season.Status() == SeasonStatus::OnGoing;
  for (const Member* member : season.Step()) {
    try {
      if (!member->robot) _accounts.Award(member->clientId, member->outcome->award);
    } catch (const std::system_error& error) {
      Log::Warn(fmt::format("Account {} lost its award: {}", member->clientId, error.what()));
    }
  }
  if (hasNewFrame) {
    room.recentFrames.push_back(Push(Command::SyncFrame, season, Report::Snapshot(season)));
    if (room.recentFrames.size() > kRecentFrames) room.recentFrames.pop_front();
  }
  bool isWatched = false;
  for (auto& [peer, session] : _sessions) {
    if (RoomOf(session.clientId) != &room) continue;
    isWatched = true;
    Tell(*peer, session, room, hasNewFrame);
  }
  // Players who have gone may never come back for their summaries, and need nothing else.
  if (!isWatched && season.Status() == SeasonStatus::Finish && !room.recentFrames.empty()) {
    room.recentFrames = {};
    season.Clear();
  }
}

void Lobby::Tell(IPeer& peer, Session& session, const Room& room, bool hasNewFrame) {
  if (std::exchange(session.isCatchingUp, false)) {
    for (const Frame& frame : room.recentFrames) peer.Send(frame);
  } else if (session.wantsFrames && hasNewFrame) {
    peer.Send(room.recentFrames.back());
  }
  if (!hasNewFrame) return;

  const Season& season = room.season;
  const bool isOver = season.Status() == SeasonStatus::Finish;
  if (isOver || season.GetWorld().Frame() % kFramesPerSecond == 0) {
    const Member& member = *season.FindMember(session.clientId);
    peer.Send(Push(Command::SyncMemberBase, season, Report::Status(season, member)));
  }
  if (isOver) {
    ProtoSync::SyncSeasonEnd end;
    end.set_season_id(season.Id());
    peer.Send(Push(Command::SyncSeasonEnd, season, end));
  }
}

}  // namespace Ovanta::Server
