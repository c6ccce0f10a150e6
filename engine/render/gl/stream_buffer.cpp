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

FrameStreams::FrameStreams() : _vertices(GL_ARRAY_BUFFER), _indexes(GL_ELEMENT_ARRAY_BUFFER) {}

std::size_t FrameStreams::WriteVertices(std::span<const std::byte> content) {
  _isStreamedSinceFence = true;
  return _vertices.Write(content);
}

std::size_t FrameStreams::WriteIndexes(std::span<const std::byte> content) {
  _isStreamedSinceFence = true;
  return _indexes.Write(content);
}

bool FrameStreams::BeginFrame() {
  if (_isStreamedSinceFence) _drawn.Place();
  if (!_drawn.Wait()) return false;
  _vertices.Restart();
  _indexes.Restart();
  _isStreamedSinceFence = false;
  return true;
}

void FrameStreams::EndFrame() {
  _drawn.Place();
  _isStreamedSinceFence = false;
}

}  // namespace Engine::Gl
