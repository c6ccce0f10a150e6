/*
 * Carries a season from the wait for players to everyone's outcome, one frame for each call of
 * `Step`, which moves the status only forward. `_waited` counts frames before play, and the world
 * counts those of play. A seat is both a member's index in `_members` and that of its species, so
 * whoever joins goes through `Add`, which keeps the two in step. Pointers to members hold only
 * until the next one joins, since the vector may then move them.
 */
#include "server/season/season.h"

#include <algorithm>
#include <array>
#include <limits>
#include <tuple>

#include <fmt/core.h>

namespace Ovanta::Server {
namespace {

/// Clients show the world two seconds late. A species is declared extinct only after that, so that
/// its player sees the last creature die before being told.
constexpr int kMourningFrames = 5 * kFramesPerSecond / 2;

/// A robot returns to the drawing board this often, if it has this much to spend.
constexpr int kRobotReviewFrames = 20 * kFramesPerSecond;
constexpr int kRobotSavings = 90;

/// The seats' diets in survival: hunters need more grazers than themselves to live on. The first
/// player stands for the first entry if a grazer, and otherwise for the last.
constexpr std::array kDiets = {Robot::Diet::Grass, Robot::Diet::Meat,  Robot::Diet::Grass,
                               Robot::Diet::Both,  Robot::Diet::Grass, Robot::Diet::Meat};

}  // namespace

// The world's seed is drawn from `_dice`, so `_dice` must stay declared before `_world`. The rules
// are held by reference and must outlive the season.
Season::Season(int id, const Rules& rules, std::uint32_t seed, double now)
    : _id(id), _rules(rules), _createTime(now), _dice(seed), _world(rules, _dice.Seed()) {}

std::vector<const Member*> Season::Step() {
  switch (_status) {
    case SeasonStatus::WaitPlayerJoin:
      ++_waited;
      if (SecondsToSeat() > 0) return {};
      // Must come before the change of status: `HasRoom` is false in any other, and no robot would
      // be seated.
      SeatRobots();
      _status = SeasonStatus::WaitGameStart;
      return {};
    case SeasonStatus::WaitGameStart:
      // The count runs on from the first wait. With waits of 10 and 5 seconds, the status changes
      // after 15 seconds' worth of frames in all.
      ++_waited;
      if (SecondsToStart() <= 0) _status = SeasonStatus::OnGoing;
      return {};
    case SeasonStatus::OnGoing:
      _world.Step();
      if (_rules.mode == Mode::Survival && _world.Frame() % kRobotReviewFrames == 0) EvolveRobots();
      // Set before `Settle`, which on `Finish` gives an outcome to everyone still without one.
      // `IsDecided` reads the outcomes of earlier steps, so a battle's winner is settled a step
      // after the last loser.
      if (SecondsLeft() <= 0 || IsDecided()) _status = SeasonStatus::Finish;
      return Settle();
    case SeasonStatus::Finish:
      return {};
  }
  return {};
}

bool Season::HasRoom() const {
  return _status == SeasonStatus::WaitPlayerJoin && std::ssize(_members) < _rules.season.maxTeam;
}

// The caller checks `HasRoom` first.
void Season::Seat(int clientId, std::string name, int dna, Body body) {
  Add({.clientId = clientId,
       .name = std::move(name),
       .startingDna = dna,
       .bodies = {std::move(body)}});
}

void Season::AddBody(const Member& member, Body body) {
  _world.Evolve(member.seat, Traits::Of(body.anatomy, _rules.game));
  _members[member.seat].bodies.push_back(std::move(body));
}

const Member* Season::FindMember(int clientId) const {
  const auto found = std::ranges::find(_members, clientId, &Member::clientId);
  return found != _members.end() ? &*found : nullptr;
}

// Sorted from the greatest down. The living count as extinct at the largest possible frame, which
// puts them first; the negated seat lets the earlier seat win a tie.
std::vector<const Member*> Season::Ranking() const {
  std::vector<const Member*> ranking;
  ranking.reserve(_members.size());
  for (const Member& member : _members) ranking.push_back(&member);
  std::ranges::sort(ranking, std::greater(), [this](const Member* member) {
    const Species& species = SpeciesOf(*member);
    return std::tuple(species.extinctAt.value_or(std::numeric_limits<int>::max()), species.score,
                      -member->seat);
  });
  return ranking;
}

double Season::TimeOfFrame(int frame) const {
  return _createTime + _rules.season.waitGamerJoinSecs + _rules.season.waitGameBeginSecs +
         static_cast<double>(frame) / kFramesPerSecond;
}

// Once the season has finished no seconds are left, so this stays at the time of the last frame
// played.
double Season::EndTime() const { return TimeOfFrame(_world.Frame()) + SecondsLeft(); }

float Season::SecondsToSeat() const {
  const int frames = _rules.season.waitGamerJoinSecs * kFramesPerSecond - _waited;
  return static_cast<float>(std::max(frames, 0)) / kFramesPerSecond;
}

float Season::SecondsToStart() const {
  const int seconds = _rules.season.waitGamerJoinSecs + _rules.season.waitGameBeginSecs;
  return static_cast<float>(std::max(seconds * kFramesPerSecond - _waited, 0)) / kFramesPerSecond;
}

int Season::SecondsLeft() const {
  if (_status == SeasonStatus::Finish) return 0;
  return _rules.season.roundTime - _world.Frame() / kFramesPerSecond;
}

void Season::Add(Member member) {
  member.seat = static_cast<int>(_members.size());
  _world.Found(Traits::Of(member.bodies.front().anatomy, _rules.game));
  _members.push_back(std::move(member));
}

void Season::SeatRobots() {
  // Battle budgets are drawn by lot, and the robots get what the first player got.
  const int dna =
      _members.empty() ? _rules.season.seasonInitDNAs.front() : _members.front().startingDna;
  // A grazing first player stands for entry 0, so the robots start at entry 1: meat, grass, both.
  // A hunter stands for the last, so they start at entry 0.
  const int first = !_members.empty() && SpeciesOf(_members.front()).newest->jaws ? 0 : 1;
  for (int i = 0; HasRoom(); ++i) {
    const bool hasGrass = _rules.mode == Mode::Survival;
    const Robot robot{hasGrass ? kDiets[(first + i) % kDiets.size()] : Robot::Diet::Meat,
                      _dice.Seed()};
    Add({.clientId = kFirstRobotId + i,
         .name = fmt::format("Robot {}", i + 1),
         .robot = robot,
         .startingDna = dna,
         .bodies = {robot.Design(dna, _rules.game)}});
  }
}

void Season::EvolveRobots() {
  for (const Member& member : _members) {
    const int spent = member.bodies.back().cost;
    // A new body is paid for in full from all the DNA ever had, not on top of the old one. With
    // 200 DNA and a body of 120, the 80 left are too few; at 210 the robot designs anew with all
    // 210.
    if (!member.robot || member.outcome || DnaOf(member) - spent < kRobotSavings) continue;
    Body body = member.robot->Design(DnaOf(member), _rules.game);
    if (body.cost > spent) AddBody(member, std::move(body));
  }
}

/// A battle is over when one species is left with nobody to fight.
bool Season::IsDecided() const {
  // A lone member plays until time runs out. Species still being mourned have no outcome yet and
  // count as left.
  return _rules.mode == Mode::Battle && _members.size() > 1 &&
         std::ranges::count_if(_members, [](const Member& member) { return !member.outcome; }) <= 1;
}

std::vector<const Member*> Season::Settle() {
  std::vector<const Member*> settled;
  for (Member& member : _members) {
    const std::optional<int> extinctAt = SpeciesOf(member).extinctAt;
    const bool isMourned = extinctAt && _world.Frame() >= *extinctAt + kMourningFrames;
    if (member.outcome || (!isMourned && _status != SeasonStatus::Finish)) continue;

    // An extinct member's rank is already final here, as those who die later rank above it.
    const auto ranking = Ranking();
    const auto rank = static_cast<int>(std::ranges::find(ranking, &member) - ranking.begin()) + 1;
    const std::vector<int>& scores = _rules.season.rankScores;
    // Entry 0 of the scores is the award of the extinct, and the entry at a survivor's rank is its
    // own. With scores of 5, 30 and 20, the best survivor gets 30, and the third, past the end,
    // gets 0.
    const int place = extinctAt ? 0 : rank;
    member.outcome = {extinctAt.has_value(), rank, place < std::ssize(scores) ? scores[place] : 0};
    settled.push_back(&member);
  }
  return settled;
}

}  // namespace Ovanta::Server
