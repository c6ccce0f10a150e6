/// A season as its members are told of it.
#pragma once

#include "proto/pub.pb.h"
#include "proto/season_info_resp.pb.h"
#include "proto/sync_frame.pb.h"
#include "proto/sync_member_base.pb.h"
#include "server/season/season.h"

namespace Ovanta::Server::Report {

proto_sync::SeasonInfoResp Info(const Season& season);
proto_sync::SyncFrame Snapshot(const Season& season);
google::protobuf::RepeatedPtrField<proto_sync::RankCell> Ranks(const Season& season);

proto_sync::Member Record(const Season& season, const Member& member);
proto_sync::SyncMemberBase Status(const Season& season, const Member& member);
proto_sync::BodyData BodyAt(const Season& season, const Member& member, int index);
/// The member must have an outcome.
proto_sync::SummaryData Summary(const Season& season, const Member& member);

}  // namespace Ovanta::Server::Report
