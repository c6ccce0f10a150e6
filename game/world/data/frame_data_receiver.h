/// The base of what applies one side of a frame to the data buffer.
#pragma once

#include "game/world/data/game_data_buffer.h"

namespace Ovanta::GamePlay::DataDriven {

template <>
class FrameDataReceiver<void> {
 public:
  explicit FrameDataReceiver(GameDataBuffer& main) : _main(&main) {}
  virtual ~FrameDataReceiver() = default;

  GameDataBuffer& Main() const { return *_main; }
  /// Leaves nothing behind for the next frame, even when it throws.
  virtual void Sync(const ProtoSync::SyncFrame& frame) = 0;

 private:
  GameDataBuffer* _main;
};

template <class TModel>
class FrameDataReceiver : public FrameDataReceiver<> {
 public:
  using FrameDataReceiver<>::FrameDataReceiver;

  /// Null when there is no such model, or it is of another kind. Good until the table changes.
  TModel* operator[](int id) const {
    const auto found = Main().avatars.find(id);
    if (found == Main().avatars.end()) return nullptr;
    AvatarDataModel<>& model = *found->second;
    return model.GetAvatarType() == TModel::kAvatarType ? static_cast<TModel*>(&model) : nullptr;
  }
};

}  // namespace Ovanta::GamePlay::DataDriven
