/// Lets objects put off their refresh: they are marked during the frame, and refreshed together
/// later in it.
#pragma once

#include <span>
#include <string>

#include "engine/scene/component.h"
#include "toolkit/prelude.h"

namespace BrumelToolkit::DirtyMark {

class IDirtyMarkable {
 public:
  virtual ~IDirtyMarkable() = default;
  /// Must not mark its own object every time, or the flush never ends.
  virtual void OnDirtyStateRefresh() = 0;
};

/// The marks and the channels are shared by the whole run. A component of this class in the scene
/// flushes them in its late update.
class DirtyMark final : public Component {
 public:
  using Target = Ref<IDirtyMarkable>;

  static void Describe(TypeBuilder<DirtyMark>& type) { type.Base<Component>(); }

  /// Whether the marks are also flushed in every frame's update.
  static bool FlushOnUpdate();
  static void SetFlushOnUpdate(bool flush);

  /// An object that is marked twice is refreshed twice.
  static void SetDirty(const Target& target);
  /// Marks the object's components.
  static void SetDirty(const SceneObject& object);
  /// Marks the channel's subscribers.
  static void SetDirty(const std::string& channelName);

  static void Subscribe(const std::string& channelName, const Target& target);
  static void SubscribeRange(const std::string& channelName, std::span<const Target> targets);
  static void Unsubscribe(const std::string& channelName, const Target& target);
  static void DisposeChannel(const std::string& channelName);

  /// Refreshes the newest mark until none is left. A refresh that fails is logged.
  static void Flush();
  /// Drops the marks and the channels, and stops flushing on update.
  static void Dispose();

 private:
  void OnLateUpdate() override { Flush(); }
};

namespace Extensions {

inline void SetDirty(const DirtyMark::Target& target) { DirtyMark::SetDirty(target); }

inline void SubscribeDirtyMarkChannel(const DirtyMark::Target& target,
                                      const std::string& channelName) {
  DirtyMark::Subscribe(channelName, target);
}

}  // namespace Extensions
}  // namespace BrumelToolkit::DirtyMark
