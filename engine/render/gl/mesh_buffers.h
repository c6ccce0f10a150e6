/// A mesh's copy on the graphics device.
#pragma once

#include <cstddef>
#include <span>

#include "engine/render/gl/gl_object.h"

namespace Engine {
struct MeshData;
}

namespace Engine::Gl {

class MeshBuffers {
 public:
  /// Draws with the current program. `data` is uploaded the first time, and must not change.
  void Draw(const MeshData& data);

 private:
  void Upload(const MeshData& data);

  Object _layout{Kind::VertexArray};
  Object _vertices{Kind::Buffer};
  Object _indexes{Kind::Buffer};
};

/// Binds `buffer` to `target` and replaces what it holds.
void Fill(Object& buffer, unsigned target, std::span<const std::byte> content, unsigned usage);

/// Describes one attribute of the bound vertex buffer, which is `size` floats at `offset`.
void SetAttribute(unsigned attribute, int size, std::size_t stride, std::size_t offset);

}  // namespace Engine::Gl
