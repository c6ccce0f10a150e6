/// Reads a frame's events, and hands each avatar the last one that is addressed to it.
#pragma once

#include <vector>

#include <boost/unordered/unordered_flat_map.hpp>

#include "game/world/data/frame_data_receiver.h"

namespace Ovanta::GamePlay::DataDriven {

class FrameEventProcessor final : public FrameDataReceiver<> {
 public:
  /// One for each id, in the order in which the ids first occur.
  using Events = std::vector<std::unique_ptr<AvatarEvent::AvatarEventData>>;

  using FrameDataReceiver::FrameDataReceiver;

  void Sync(const ProtoSync::SyncFrame& frame) override;
  /// Adds the events of the "frameEvents" array to those of this frame. Throws `JsonError`.
  const Events& ParseEvent(const JsonReader& json);
  void Distribute(const Events& events) const;

 private:
  template <class T>
  void Store(const JsonReader& json);

  Events _eventDataBuffer;
  boost::unordered_flat_map<int, std::size_t> _placeOfId;
};

}  // namespace Ovanta::GamePlay::DataDriven
