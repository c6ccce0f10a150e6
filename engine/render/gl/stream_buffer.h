/// Vertices and indexes that are written anew for each draw. A frame's drawing fills one buffer
/// from its start, draw after draw, so that a batch needs neither a buffer of its own nor a wait
/// for the draws before it.
#pragma once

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

/// The vertices and indexes of a frame's drawing, which the next frame writes over only once the
/// device has drawn it: the game never runs more than a frame ahead of the device.
class FrameStreams {
 public:
  FrameStreams();

  /// Each binds its buffer, and returns where the copy begins, in bytes.
  std::size_t WriteVertices(std::span<const std::byte> content);
  std::size_t WriteIndexes(std::span<const std::byte> content);

  /// Before a frame's drawing. Waits until the device has drawn all that was streamed, the frame
  /// before and whatever was drawn after it, and then lets both streams begin at their start again.
  /// False when the device gave no answer, and what they hold is kept.
  bool BeginFrame();
  /// After a frame's drawing. What is streamed until the next frame goes after it.
  void EndFrame();

 private:
  StreamBuffer _vertices;
  StreamBuffer _indexes;
  Fence _drawn;
  /// Pictures drawn between frames stream too, after the fence.
  bool _isStreamedSinceFence = false;
};

}  // namespace Engine::Gl
