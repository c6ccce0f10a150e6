/// Objects that a task can await, which are asked once a frame whether to keep waiting.
#pragma once

#include <functional>
#include <memory>

#include "engine/tasks/waits.h"
#include "game/prelude.h"
#include "toolkit/pool/object_factory.h"

namespace Ovanta::Util {

/// Waits until the action that it hands out has been called.
class WaitCallback final : public ObjectPool::IPoolCollectEvent {
 public:
  using Selector = std::function<void(std::function<void()> complete)>;

  WaitCallback() = default;
  explicit WaitCallback(const Selector& selector) { Handle(selector); }

  static Task<> CreateTask(const Selector& selector) {
    return ObjectPool::ObjectFactory<WaitCallback>::Get()->Handle(selector).AsTask();
  }

  WaitCallback& Handle(const Selector& selector) {
    selector([wait = _wait] { *wait = false; });
    return *this;
  }

  bool keepWaiting() const { return *_wait; }
  void OnCollect() override { *_wait = true; }
  auto operator co_await() const { return AsTask().operator co_await(); }

 private:
  Task<> AsTask() const {
    return Until([wait = _wait] { return !*wait; });
  }

  /// Shared, since the action and the wait may outlive the object.
  std::shared_ptr<bool> _wait = std::make_shared<bool>(true);
};

/// Waits until a condition gives `kAwaited`.
template <bool kAwaited>
class WaitCondition {
 public:
  WaitCondition& Set(std::function<bool()> selector) {
    _selector = std::move(selector);
    return *this;
  }

  bool keepWaiting() const { return _selector() != kAwaited; }
  auto operator co_await() const {
    return Until([self = *this] { return !self.keepWaiting(); }).operator co_await();
  }

 private:
  std::function<bool()> _selector;
};

using WaitTrue = WaitCondition<true>;
using WaitFalse = WaitCondition<false>;

}  // namespace Ovanta::Util
