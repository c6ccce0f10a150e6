/// A point in the stream of drawing commands, which tells when the device has carried out all
/// that came before it.
#pragma once

#include <chrono>

namespace Engine::Gl {

class Fence {
 public:
  /// A frame that a software device takes longer than this to draw is not one that it will finish.
  static constexpr std::chrono::nanoseconds kPatience = std::chrono::seconds(5);

  Fence() = default;
  Fence(const Fence&) = delete;
  Fence& operator=(const Fence&) = delete;
  ~Fence();

  /// After every command so far, in place of any earlier point.
  void Place();
  /// Until the device has passed the point; at once when none is placed. False when the device
  /// gave no answer in `patience`, or failed, and the point may not have been passed.
  bool Wait(std::chrono::nanoseconds patience = kPatience);

 private:
  void Delete();

  void* _sync = nullptr;
  int _context = 0;
};

}  // namespace Engine::Gl
