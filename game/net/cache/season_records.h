/// What the server says about its clock, the account and the season.
#pragma once

#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/text/date_time.h"
#include "game/prelude.h"
#include "game/world/records/game_mode.h"

namespace Ovanta::Network::Client {

// The numbers are those on the wire: the response conversions cast the received integer straight
// to this type, without a range check, so renumbering breaks the reading of answers.
enum class SeasonStatus { WaitPlayerJoin = 0, WaitGameStart = 1, OnGoing = 2, Finish = 3 };
// Describes the values for reflection by name; a value added to the enum has to be added here too.
BOOST_DESCRIBE_ENUM(SeasonStatus, WaitPlayerJoin, WaitGameStart, OnGoing, Finish)

enum class PlayerSeasonStatus { NotJoined = 0, Joined = 1, Summary = 2, SummaryEnd = 3 };
BOOST_DESCRIBE_ENUM(PlayerSeasonStatus, NotJoined, Joined, Summary, SummaryEnd)

enum class LoginType { None = 0, Zarvo = 1 };

enum class TimelinessStatus { Obsolete = 0, Active = 1 };

template <class T>
struct TimelinessData {};

/// The server's clock, kept as its distance from the device's.
struct ServerTime {
  // With an offset of zero the server's clock equals the device's.
  ServerTime() = default;
  explicit ServerTime(TimeSpan offset) : offset(offset) {}
  // Measured once, at construction. If the server says 12:00:05 while the device reads 12:00:00,
  // the offset is 5 s, and at 12:01:00 on the device `Now` gives 12:01:05.
  explicit ServerTime(DateTime serverNow) : offset(serverNow - DateTimeNow()) {}

  DateTime Now() const { return DateTimeNow() + offset; }
  // Reads the clock at each conversion, so two conversions of one object may differ.
  operator DateTime() const { return Now(); }

  TimeSpan offset{};
};

struct AccountInfo {
  std::string ToString() const;

  PlayerSeasonStatus playerSeasonStatus{};
  int joinedSeasonId = 0;
  int clientId = 0;
  int score = 0;
  std::string accountName;  ///< The nickname.
  bool isNew = false;       ///< This login made the account.
};

struct JoinInfo {
  std::string ToString() const;

  int clientId = 0;
  int seasonId = 0;
  std::string speciesName;
  int dna = 0;
  int dnaMax = 0;
  int bodyIndexMax = 0;
  bool isDead = false;
  std::vector<int> joinedIds;
  // In seconds, as it stood in the server's answer; it does not count down here.
  float waitTimeLeft = 0;
  SeasonStatus seasonStatus{};
};

struct SeasonInfo {
  /// Negative after the end.
  TimeSpan GetSeasonTimeLeft(ServerTime now) const { return seasonEndTime - now.Now(); }
  std::string ToString() const;

  int seasonId = 0;
  SeasonStatus seasonStatus{};
  DateTime seasonCreateTime = kZeroDateTime;
  DateTime seasonStartTime = kZeroDateTime;
  DateTime seasonEndTime = kZeroDateTime;
  GameMode mode{};
  std::vector<int> memberIds;
};

struct SeasonSettings {
  std::string ToString() const;

  int initDna = 0;
  int maxWaitTime = 0;
  TimeSpan duration{};
};

}  // namespace Ovanta::Network::Client
