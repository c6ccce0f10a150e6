/// The world's frames between their arrival and their turn to be shown.
#pragma once

#include <cstdint>
#include <deque>

#include "game/core/config/server_config.h"
#include "game/net/streams/stream_pace.h"
#include "game/net/streams/sync_data.h"
#include "game/net/streams/sync_stream.h"

namespace Ovanta::Network::Client {

class FrameBuffer final : public ISyncStreamReceiver {
 public:
  explicit FrameBuffer(std::shared_ptr<const Config::ServerConfig> config)
      : specifiedFrameCount(config->maxFrameBufferedCount), _config(std::move(config)) {}

  ServerCommand CommandType() const override { return ServerCommand::SyncFrame; }
  void OnSyncStreamDataReceived(const ProtoSync::Sync& syncData) override;

  /// A queue that has run too far past its depth is cut back at once, and not played faster.
  void Enqueue(SyncData::SharedFrame frameData);
  /// The oldest; null when there is none.
  SyncData::SharedFrame Dequeue();
  int Count() const { return static_cast<int>(_syncQueue.size()); }
  /// Also stops the statistics until the next frame, and keeps their counts.
  void Clear();
  void Dispose() override { Clear(); }

  bool isEnableFrameBuffered = false;  ///< Without it, frames are discarded.
  int specifiedFrameCount;             ///< The depth aimed at.
  int skipFrameTimes = 0;
  bool dropFrameDataEveryUpdate = false;

  std::int64_t enqueuedFrameCount = 0;
  int enqueuedFrameRate = 0;  ///< In the last full second.
  int gameDuringFrames = 0;   ///< The engine's frames since the statistics started.
  /// Of every frame that comes, buffered or not.
  StreamPace pace;

 private:
  void Update();

  std::shared_ptr<const Config::ServerConfig> _config;
  std::deque<SyncData::SharedFrame> _syncQueue;
  ScopedDisposable _update;
  float _timer = 0;
  int _inFrames = 0;
};

}  // namespace Ovanta::Network::Client
