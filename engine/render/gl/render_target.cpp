/*
 * Draws into multisampled renderbuffers, then copies the colour out as a bitmap. The constructor
 * leaves its framebuffer bound, so drawing lands there until `Read` resolves it into a
 * single-sampled copy.
 */
#include "engine/render/gl/render_target.h"

#include <stdexcept>

#include <GLES3/gl3.h>

namespace Engine::Gl {
namespace {

void BindForDrawing(Object& framebuffer) {
  framebuffer.Create();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer.Id());
}

// Attaches to whatever framebuffer is bound for drawing, so `BindForDrawing` has to come first.
void Attach(Object& buffer, GLenum attachment, GLenum format, Vector2Int size, int samples) {
  buffer.Create();
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

}  // namespace

RenderTarget::RenderTarget(Vector2Int size) : _size(size) {
  BindForDrawing(_framebuffer);
  Attach(_color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, kSamples);
  Attach(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, kSamples);
  if (glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("The graphics device cannot draw a picture of that size");
  }
}

Bitmap RenderTarget::Read() const {
  Object color(Kind::Renderbuffer);
  Object resolved(Kind::Framebuffer);
  BindForDrawing(resolved);
  // Zero samples, because `glReadPixels` cannot read a multisampled framebuffer.
  Attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, _size, 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Id());
  // A multisample resolve needs equal rectangles and formats on both sides, hence the same size
  // and `GL_RGBA8`.
  glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved.Id());
  Bitmap picture(_size);
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
  return picture;
}

}  // namespace Engine::Gl
