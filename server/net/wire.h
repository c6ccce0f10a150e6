/// The protocol's numbers and frames. They are deliberately not shared with the client, so that a
/// mistake on one side cannot cancel out on the other.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Ovanta::Server {

enum class Command : std::int16_t {
  Login = 1001,
  Join = 1002,
  View = 1003,
  ClientConfigGet = 1004,
  SeasonInfo = 1005,
  BodyUpload = 1006,
  BodyGet = 1007,
  MemberGet = 1008,
  RankGet = 1009,
  SummaryGet = 1010,
  SummaryEnd = 1011,
  AnySyncSwitch = 1012,
  ServerSetting = 1013,
  NameChange = 1014,
  AccountInfoGet = 1015,
  SyncFrame = 3001,
  SyncMemberBase = 3002,
  SyncSeasonEnd = 3003,
  SyncAck = 4001,
  Ping = 5001,
  Pong = 5002,
};

bool IsRequest(Command command);
Command AnswerTo(Command request);

/// Clients know those up to 1007 by name, and treat any other as a general failure.
enum class ErrorCode {
  Undecodable = 20,
  AccountInvalid = 1001,
  SeasonNotExist = 1003,
  BodyDataNotExist = 1004,
  UserIsDeadInSeason = 1005,
  UserIsNotInSeason = 1006,
  SummaryNotReady = 1007,
  AlreadyInSeason = 1100,
  BodyInvalid = 1101,
  BadArgument = 1102,
  Internal = 1103,
};

/// A frame is a length of 4 bytes, which counts the rest, a command of 2 and a body.
constexpr std::size_t kLengthBytes = 4;
constexpr std::size_t kCommandBytes = 2;
constexpr std::size_t kLongestRequest = 102400;

/// Shared, since one snapshot goes to many clients.
using Frame = std::shared_ptr<const std::string>;

Frame MakeFrame(Command command, std::string_view body);
std::uint32_t ReadLittleEndian(std::string_view bytes);

/// A connected client, as far as the game is concerned.
class IPeer {
 public:
  virtual ~IPeer() = default;

  /// Neither calls back into the game, and both do nothing once the peer is closed.
  virtual void Send(Frame frame) = 0;
  virtual void Close() = 0;
  /// Where it connects from, as text.
  virtual const std::string& Address() const = 0;
};

}  // namespace Ovanta::Server
