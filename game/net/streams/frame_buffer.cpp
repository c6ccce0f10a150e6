/*
 * Each pushed frame is deserialized, measured for pace and, when buffering is on, queued until
 * `Dequeue` takes the oldest. The first frame queued also starts a per-frame `Update` that counts
 * arrivals per second; `Clear` ends it and empties the queue.
 */
#include "game/net/streams/frame_buffer.h"

#include <utility>

#include "engine/core/streams.h"
#include "engine/core/time.h"
#include "proto/sync_frame.pb.h"

namespace Ovanta::Network::Client {

using SyncData::SharedFrame;

void FrameBuffer::OnSyncStreamDataReceived(const ProtoSync::Sync& syncData) {
  SharedFrame frame = SyncData::SyncFrameData::Deserialize(syncData).syncFrame;
  pace.OnFrame(frame->frame());
  Enqueue(std::move(frame));
}

void FrameBuffer::Enqueue(SharedFrame frameData) {
  if (!isEnableFrameBuffered) return;
  ++enqueuedFrameCount;
  ++_inFrames;
  // With a depth of 3 and a delta of 5, the eighth waiting frame triggers the cut to 3, and the
  // new frame makes 4.
  if (Count() - specifiedFrameCount >= _config->skipFrameTriggerDelta) {
    while (!_syncQueue.empty() && Count() > specifiedFrameCount) _syncQueue.pop_front();
  }
  _syncQueue.push_back(std::move(frameData));
  if (!_update) _update = EveryFrame([this] { Update(); });
}

SharedFrame FrameBuffer::Dequeue() {
  if (_syncQueue.empty()) return nullptr;
  SharedFrame oldest = std::move(_syncQueue.front());
  _syncQueue.pop_front();
  return oldest;
}

void FrameBuffer::Clear() {
  _update.Dispose();
  _syncQueue.clear();
}

void FrameBuffer::Update() {
  ++gameDuringFrames;
  _timer += Time::DeltaTime();
  if (_timer < 1) return;
  enqueuedFrameRate = std::exchange(_inFrames, 0);
  // Keeps the remainder, so that the seconds do not drift.
  _timer -= 1;
}

}  // namespace Ovanta::Network::Client
