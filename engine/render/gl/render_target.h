/// Drawing into memory.
#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/gl/gl_object.h"

namespace Engine::Gl {

/// While it lives, drawing goes to it and not to the window. It has depth and multisampling.
class RenderTarget {
 public:
  /// Throws when the device cannot hold one of that size.
  explicit RenderTarget(Vector2Int size);

  /// What was drawn, with the colours multiplied by their opacity. Ends the drawing.
  Bitmap Read() const;

 private:
  Vector2Int _size;
  Object _color{Kind::Renderbuffer};
  Object _depth{Kind::Renderbuffer};
  /// Deleting the bound framebuffer binds the window's again.
  Object _framebuffer{Kind::Framebuffer};
};

}  // namespace Engine::Gl
