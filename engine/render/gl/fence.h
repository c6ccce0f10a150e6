/// A point in the stream of drawing commands, which tells when the device has carried out all
/// that came before it.
#pragma once

namespace Engine::Gl {

class Fence {
 public:
  Fence() = default;
  Fence(const Fence&) = delete;
  Fence& operator=(const Fence&) = delete;
  ~Fence();

  /// After every command so far, in place of any earlier point.
  void Place();
  /// Until the device has passed the point; at once when none is placed. False when the device
  /// gave no answer in time, or failed, and the point may not have been passed.
  bool Wait();

 private:
  void Delete();

  void* _sync = nullptr;
  int _context = 0;
};

}  // namespace Engine::Gl
