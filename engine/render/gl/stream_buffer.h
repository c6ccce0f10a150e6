/// Vertices and indexes that are written anew for each draw. A frame's drawing fills one buffer
/// from its start, draw after draw, so that a batch needs neither a buffer of its own nor a wait
/// for the draws before it.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <span>

#include "engine/render/gl/fence.h"
#include "engine/render/gl/gl_object.h"

namespace Engine::Gl {

class StreamBuffer {
 public:
  /// `target` is what it is bound to, such as `GL_ARRAY_BUFFER`.
  explicit StreamBuffer(unsigned target) : _target(target) {}

  /// Copies `content` in after what was written since the last `Restart`, binds the buffer, and
  /// returns where the copy begins, in bytes. What earlier draws read is never written over: when
  /// there is no room left, the buffer takes new storage, twice as large, and the device keeps the
  /// old one for as long as those draws need it.
  std::size_t Write(std::span<const std::byte> content);

  /// Lets the next `Write` begin at the start again. Only for when the device has finished every
  /// draw that read the buffer.
  void Restart() { _used = 0; }

  /// The storage that the buffer has now.
  std::size_t Capacity() const { return _capacity; }

 private:
  unsigned _target;
  Object _buffer{Kind::Buffer};
  std::size_t _capacity = 0;
  std::size_t _used = 0;
};

/// A frame's drawing goes to the device in parts, and the first part only once the device has
/// drawn all that came before the frame: no more than one frame is ever handed to the device, and
/// the game works out the next one's first part while the device draws it. Each frame streams its
/// vertices and indexes into the buffers that the frame before last used, which are drawn by then.
class FrameStreams {
 public:
  /// `patience` is how long a frame waits for the device before it goes on without.
  explicit FrameStreams(std::chrono::nanoseconds patience = Fence::kPatience);

  /// Each binds its buffer, and returns where the copy begins, in bytes.
  std::size_t WriteVertices(std::span<const std::byte> content);
  std::size_t WriteIndexes(std::span<const std::byte> content);

  /// Before a frame's drawing: marks the point that its first part waits for.
  void BeginFrame();
  /// Hands what has been drawn to the device, which starts on it. A frame's first hand-over waits
  /// until the device has passed the point before the frame, and is false when it gave no answer;
  /// the streams then keep what they hold until a later wait succeeds.
  bool HandOver();
  /// After a frame's drawing, before it is shown: hands over its last part.
  bool EndFrame() { return HandOver(); }

 private:
  struct Streams {
    StreamBuffer vertices;
    StreamBuffer indexes;
  };

  std::chrono::nanoseconds _patience;
  std::array<Streams, 2> _streams;
  std::size_t _current = 0;
  /// After all that came before the frame that is drawing, or the last one.
  Fence _beforeFrame;
  bool _isFrameWaiting = false;
  /// What the streams not in use hold is drawn.
  bool _isOtherDrawn = true;
};

}  // namespace Engine::Gl
