/// What a pooled item implements to hear that it was made, taken again or returned. On a scene
/// object the first component that implements a hook hears it.
#pragma once

namespace BrumelToolkit::ObjectPool {

enum class PoolEventType { Create = 0, Reuse = 1, Collect = 2 };

class IPoolCreateEvent {
 public:
  virtual ~IPoolCreateEvent() = default;
  virtual void OnCreate() = 0;
};

class IPoolReuseEvent {
 public:
  virtual ~IPoolReuseEvent() = default;
  /// A scene object is still inactive at this point.
  virtual void OnReuse() = 0;
};

class IPoolCollectEvent {
 public:
  virtual ~IPoolCollectEvent() = default;
  virtual void OnCollect() = 0;
};

class IPoolEventHandler : public IPoolCreateEvent,
                          public IPoolReuseEvent,
                          public IPoolCollectEvent {};

}  // namespace BrumelToolkit::ObjectPool
