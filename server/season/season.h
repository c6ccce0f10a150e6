/// One season, from the wait for players to the final ranks. It knows nothing of connections.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/season/body.h"
#include "server/season/robot.h"
#include "server/world/world.h"

namespace Ovanta::Server {

/// Robots take the client ids from here on, and accounts those below.
constexpr int kFirstRobotId = 1'000'000;

enum class SeasonStatus { WaitPlayerJoin = 0, WaitGameStart = 1, OnGoing = 2, Finish = 3 };

/// How the season ended for a member.
struct Outcome {
  bool isExtinct = false;
  int rank = 0;
  int award = 0;
};

struct Member {
  int clientId = 0;
  std::string name;
  std::optional<Robot> robot;
  int startingDna = 0;
  std::vector<Body> bodies;  ///< By index, so the newest is the last.
  int seat = 0;              ///< Its place among the members, and its species in the world.
  std::optional<Outcome> outcome;
};

class Season {
 public:
  /// `now` is in Unix seconds.
  Season(int id, const Rules& rules, std::uint32_t seed, double now);

  /// Advances by one frame's time. Returns the members for whom the season has just ended.
  std::vector<const Member*> Step();

  bool HasRoom() const;
  void Seat(int clientId, std::string name, int dna, Body body);
  /// The body that the member's young are born with from now on.
  void AddBody(const Member& member, Body body);

  int Id() const { return _id; }
  const Rules& GetRules() const { return _rules; }
  SeasonStatus Status() const { return _status; }
  const World& GetWorld() const { return _world; }
  const std::vector<Member>& Members() const { return _members; }
  const Member* FindMember(int clientId) const;
  const Species& SpeciesOf(const Member& member) const { return _world.AllSpecies()[member.seat]; }
  /// All the DNA that the member has had, spent or not.
  int DnaOf(const Member& member) const { return member.startingDna + SpeciesOf(member).dnaEarned; }
  /// The living by their score, then the extinct by how long they lasted.
  std::vector<const Member*> Ranking() const;

  double CreateTime() const { return _createTime; }
  /// When the world is at this frame, in Unix seconds.
  double TimeOfFrame(int frame) const;
  double EndTime() const;
  float SecondsToSeat() const;
  float SecondsToStart() const;
  int SecondsLeft() const;

 private:
  void Add(Member member);
  void SeatRobots();
  void EvolveRobots();
  bool IsDecided() const;
  std::vector<const Member*> Settle();

  int _id;
  const Rules& _rules;
  double _createTime;
  Dice _dice;
  World _world;
  std::vector<Member> _members;
  SeasonStatus _status = SeasonStatus::WaitPlayerJoin;
  int _waited = 0;  ///< Frames, before the start.
};

}  // namespace Ovanta::Server
