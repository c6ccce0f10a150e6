#include "game/net/streams/sync_data.h"

#include <algorithm>

#include "game/net/protocol/unpack.h"
#include "proto/pub.pb.h"
#include "proto/sync_frame.pb.h"

namespace Ovanta::Network::SyncData {
namespace {

/// About how much larger a frame is in memory than on the wire.
constexpr std::size_t kGrowth = 6;
constexpr std::size_t kSmallestBlock = 1024;
constexpr std::size_t kLargestBlock = 1024 * 1024;

}  // namespace

SyncFrameData SyncFrameData::Deserialize(const ProtoSync::Sync& envelope) {
  // A frame has hundreds of small messages. In an arena of its own they take one allocation.
  using google::protobuf::Arena;
  google::protobuf::ArenaOptions options;
  options.start_block_size = options.max_block_size =
      std::clamp(envelope.body().value().size() * kGrowth, kSmallestBlock, kLargestBlock);
  auto arena = std::make_shared<Arena>(options);
  auto* frame = Arena::CreateMessage<ProtoSync::SyncFrame>(arena.get());
  UnpackTo(envelope, *frame);
  return {.syncFrame = SharedFrame(std::move(arena), frame)};
}

}  // namespace Ovanta::Network::SyncData
