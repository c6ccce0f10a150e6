#include "engine/render/gl/stream_buffer.h"

#include <algorithm>
#include <cstring>

#include <GLES3/gl3.h>

namespace Engine::Gl {
namespace {

/// Enough for the images and texts of a quiet frame.
constexpr std::size_t kLeastCapacity = 256 * 1024;
/// Every copy begins on a multiple of this, which suits any attribute or index.
constexpr std::size_t kAlignment = 16;

std::size_t Aligned(std::size_t bytes) {
  return (bytes + kAlignment - 1) / kAlignment * kAlignment;
}

}  // namespace

std::size_t StreamBuffer::Write(std::span<const std::byte> content) {
  if (_buffer.Create()) _capacity = 0;
  glBindBuffer(_target, _buffer.Id());
  const std::size_t size = Aligned(content.size());
  if (_used + size > _capacity) {
    // New storage, while the draws so far keep the old.
    _capacity = std::max({kLeastCapacity, _capacity * 2, size});
    glBufferData(_target, static_cast<GLsizeiptr>(_capacity), nullptr, GL_STREAM_DRAW);
    _used = 0;
  }
  const std::size_t offset = _used;
  _used += size;
  if (content.empty()) return offset;
  // No draw reads this range, so the device need not finish any before it is written.
  void* range =
      glMapBufferRange(_target, static_cast<GLintptr>(offset), std::ssize(content),
                       GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
  if (range != nullptr) {
    std::memcpy(range, content.data(), content.size());
    if (glUnmapBuffer(_target) == GL_TRUE) return offset;
  }
  // A device that cannot map it, or lost what was mapped, still takes the slower copy.
  glBufferSubData(_target, static_cast<GLintptr>(offset), std::ssize(content), content.data());
  return offset;
}

FrameStreams::FrameStreams(std::chrono::nanoseconds patience)
    : _patience(patience),
      _streams{Streams{StreamBuffer(GL_ARRAY_BUFFER), StreamBuffer(GL_ELEMENT_ARRAY_BUFFER)},
               Streams{StreamBuffer(GL_ARRAY_BUFFER), StreamBuffer(GL_ELEMENT_ARRAY_BUFFER)}} {}

std::size_t FrameStreams::WriteVertices(std::span<const std::byte> content) {
  return _streams[_current].vertices.Write(content);
}

std::size_t FrameStreams::WriteIndexes(std::span<const std::byte> content) {
  return _streams[_current].indexes.Write(content);
}

void FrameStreams::BeginFrame() {
  // The frame before, and any picture drawn since.
  _beforeFrame.Place();
  _isFrameWaiting = true;
  // Until a wait succeeds, the frame goes on after what the streams in use hold.
  if (!_isOtherDrawn) return;
  _current = 1 - _current;
  _streams[_current].vertices.Restart();
  _streams[_current].indexes.Restart();
  _isOtherDrawn = false;
}

bool FrameStreams::HandOver() {
  bool isDrawn = true;
  if (_isFrameWaiting) {
    _isFrameWaiting = false;
    isDrawn = _beforeFrame.Wait(_patience);
    // The streams not in use were last written before this frame began.
    _isOtherDrawn = isDrawn;
  }
  glFlush();
  return isDrawn;
}

}  // namespace Engine::Gl
