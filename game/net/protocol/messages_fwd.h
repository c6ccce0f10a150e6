/// The names of the wire messages, for headers that only pass them on.
#pragma once

namespace google::protobuf {
class Message;
}  // namespace google::protobuf

namespace proto_sync {
class BodyData;
class ClientConfig;
class RankCell;
class Response;
class Sync;
class SyncFrame;
class SyncFrame_Agent;
class SyncFrame_Food;
}  // namespace proto_sync

namespace ProtoSync = proto_sync;
