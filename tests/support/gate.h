/// Holds the threads that come to it until it opens, for at most half a minute.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Testing {

class Gate {
 public:
  void Pass() {
    std::unique_lock lock(_mutex);
    ++_arrivals;
    _changed.notify_all();
    _changed.wait_for(lock, kPatience, [&] { return _isOpen; });
    ++_departures;
    _changed.notify_all();
  }

  void Open() {
    const std::scoped_lock lock(_mutex);
    _isOpen = true;
    _changed.notify_all();
  }

  /// Lets those that it holds go, waits for them to leave, and closes it again with no count, so
  /// that a test that runs twice finds it as the first run did.
  [[nodiscard]] bool Reset() {
    std::unique_lock lock(_mutex);
    _isOpen = true;
    _changed.notify_all();
    const bool isEmpty =
        _changed.wait_for(lock, kPatience, [&] { return _departures == _arrivals; });
    _arrivals = 0;
    _departures = 0;
    _isOpen = false;
    return isEmpty;
  }

  /// Waits, without frames, for another thread to come.
  [[nodiscard]] bool AwaitArrivals(int count) {
    std::unique_lock lock(_mutex);
    return _changed.wait_for(lock, kPatience, [&] { return _arrivals >= count; });
  }

  int Arrivals() {
    const std::scoped_lock lock(_mutex);
    return _arrivals;
  }

  /// Those that went on, because it opened or because they gave up waiting.
  int Departures() {
    const std::scoped_lock lock(_mutex);
    return _departures;
  }

 private:
  static constexpr std::chrono::seconds kPatience{30};

  std::mutex _mutex;
  std::condition_variable _changed;
  int _arrivals = 0;
  int _departures = 0;
  bool _isOpen = false;
};

}  // namespace Testing
