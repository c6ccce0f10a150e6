/// The receivers that keep the table's creatures and food in step with a frame's.
#pragma once

#include <boost/unordered/unordered_flat_set.hpp>

#include "game/world/data/frame_data_receiver.h"

namespace Ovanta::GamePlay::DataDriven {

/// `Entry` is what a frame holds for one `TModel`.
template <class TModel, class Entry>
class ModelReceiver final : public FrameDataReceiver<TModel> {
 public:
  using FrameDataReceiver<TModel>::FrameDataReceiver;

  /// Fills or adds a model for each entry, and destroys those that the frame lacks.
  void Sync(const ProtoSync::SyncFrame& frame) override;

  static std::shared_ptr<TModel> CreateModel(const Entry& entry);
  /// Throws `std::out_of_range` for coordinates that are missing or not finite.
  static void FillModel(TModel& model, const Entry& entry);

 private:
  /// The ids in the frame being applied. It keeps its memory from frame to frame.
  boost::unordered_flat_set<int> _syncBuffer;
};

using ActorDataReceiver = ModelReceiver<ActorDataModel, ProtoSync::SyncFrame_Agent>;
using FoodDataReceiver = ModelReceiver<FoodDataModel, ProtoSync::SyncFrame_Food>;

}  // namespace Ovanta::GamePlay::DataDriven
