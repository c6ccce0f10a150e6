/// The command numbers of the protocol.
#pragma once

#include <boost/describe/enum.hpp>

namespace Ovanta::Network::Client {

/// An answer's number is its request's plus 1000, but for 1009 and 1010, whose answers cross over.
enum class ServerCommand {
  // A command is sent in two bytes, and a two-byte field is read back signed by `LenTypeSplitor`,
  // so new numbers have to stay at or below 32767.
  LoginReq = 1001,
  JoinReq = 1002,
  ViewReq = 1003,
  ClientConfigGetReq = 1004,
  SeasonInfoReq = 1005,
  BodyUploadReq = 1006,
  BodyGetReq = 1007,
  MemberGetReq = 1008,
  // Answered by 2010; adding 1000 would give `SummaryGetResp`.
  RankGetReq = 1009,
  SummaryGetReq = 1010,
  SummaryEndReq = 1011,
  AnySyncSwitchReq = 1012,
  ServerSettingReq = 1013,
  NameChangeReq = 1014,
  AccountInfoGetReq = 1015,

  LoginResp = 2001,
  JoinResp = 2002,
  ViewResp = 2003,
  ClientConfigGetResp = 2004,
  SeasonInfoResp = 2005,
  BodyUploadResp = 2006,
  BodyGetResp = 2007,
  MemberGetResp = 2008,
  SummaryGetResp = 2009,
  RankGetResp = 2010,
  SummaryEndResp = 2011,
  AnySyncSwitchResp = 2012,
  ServerSettingResp = 2013,
  NameChangeResp = 2014,
  AccountInfoGetResp = 2015,

  SyncFrame = 3001,
  SyncMemberBase = 3002,
  SyncSeasonEnd = 3003,
  // `ProtoParser` gives this its own envelope, although `GetServerCommandType` counts it as
  // `Sync`.
  SyncAck = 4001,
  // From `kFirstRaw` on, `ProtoParser` reads no envelope and passes the body on as bytes.
  HeartBeat = 5001,
  HeartBeatAck = 5002,
};
// Boost.Describe knows only the names listed here. A command added to the enum alone still
// compiles, but has no described name.
BOOST_DESCRIBE_ENUM(ServerCommand, LoginReq, JoinReq, ViewReq, ClientConfigGetReq, SeasonInfoReq,
                    BodyUploadReq, BodyGetReq, MemberGetReq, RankGetReq, SummaryGetReq,
                    SummaryEndReq, AnySyncSwitchReq, ServerSettingReq, NameChangeReq,
                    AccountInfoGetReq, LoginResp, JoinResp, ViewResp, ClientConfigGetResp,
                    SeasonInfoResp, BodyUploadResp, BodyGetResp, MemberGetResp, SummaryGetResp,
                    RankGetResp, SummaryEndResp, AnySyncSwitchResp, ServerSettingResp,
                    NameChangeResp, AccountInfoGetResp, SyncFrame, SyncMemberBase, SyncSeasonEnd,
                    SyncAck, HeartBeat, HeartBeatAck)

enum class ServerCommandType { Request = 0, Response = 1, Sync = 2, SyncAck = 3 };
BOOST_DESCRIBE_ENUM(ServerCommandType, Request, Response, Sync, SyncAck)

/// Where each range of numbers starts. Requests lie below the first.
inline constexpr int kFirstResponse = 2000;
// Each bound belongs to the range it opens: 2999 is still a response, 3000 already a sync. The
// parser and the converter both compare against these, so a new command's number decides how its
// body is read.
inline constexpr int kFirstSync = 3000;
inline constexpr int kFirstSyncAck = 4000;
inline constexpr int kFirstRaw = 5000;

}  // namespace Ovanta::Network::Client
