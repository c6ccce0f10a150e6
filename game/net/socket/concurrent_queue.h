/// A first-in-first-out queue that any thread may use.
#pragma once

#include <deque>
#include <mutex>
#include <optional>

namespace Ovanta::Network {

// Guards a deque with one mutex and hands items over by moving, so move-only types work.
template <class T>
class ConcurrentQueue {
 public:
  void Enqueue(T item) {
    const std::scoped_lock lock(_mutex);
    _items.push_back(std::move(item));
  }

  std::optional<T> TryDequeue() {
    const std::scoped_lock lock(_mutex);
    if (_items.empty()) return std::nullopt;
    std::optional<T> oldest(std::move(_items.front()));
    _items.pop_front();
    return oldest;
  }

  // Only a snapshot: other threads may change it before the caller looks.
  int Count() const {
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(_items.size());
  }

  // Items are destroyed under the lock, so their destructors must not use this queue.
  void Clear() {
    const std::scoped_lock lock(_mutex);
    _items.clear();
  }

 private:
  mutable std::mutex _mutex;
  std::deque<T> _items;
};

}  // namespace Ovanta::Network
