/*
 * Gives tests that look at pixels their tools: it saves pictures, reads a texture back from the
 * device and judges a colour. Reading needs a current GL context and goes through a temporary
 * framebuffer. Afterwards the framebuffer that was bound for drawing is bound again, but the
 * texture stays bound.
 */
#include "tests/support/window_test.h"

#include <cstdlib>
#include <fstream>

#include <GLES3/gl3.h>

#include "engine/render/gl/gl_object.h"

namespace Testing {

using namespace Engine;

void SaveScreenshot(const Bitmap& picture, const std::string& name) {
  const char* folder = std::getenv("OVANTA_SCREENSHOTS");
  if (folder == nullptr) return;
  std::filesystem::create_directories(folder);
  std::ofstream file(std::filesystem::path(folder) / (name + ".png"), std::ios::binary);
  EXPECT_TRUE(file << picture.EncodePng()) << "Cannot write the screenshot " << name;
}

Bitmap ReadTexture(const Texture& texture, Vector2Int size, int level) {
  texture.Bind();
  GLint id = 0;
  // The id is taken from GL right after the bind, because attaching the texture to the framebuffer
  // needs the raw name.
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &id);
  GLint shown = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &shown);
  Gl::Object framebuffer(Gl::Kind::Framebuffer);
  framebuffer.Create();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                         static_cast<GLuint>(id), level);
  Bitmap pixels(size);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Pixels().data());
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(shown));
  return pixels;
}

WindowTest::WindowTest(Vector2Int size) : window({.size = size, .offscreen = true}) {
  window.SetDrawing(false);
}

testing::AssertionResult LooksLike(Color actual, std::string_view expected, float tolerance) {
  const Color off = actual - Color::Parse(expected).value();
  // The channel that is furthest off decides, alpha included; the default tolerance of 0.02 allows
  // about 5 of 255 steps.
  if (std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) <= tolerance) {
    return testing::AssertionSuccess();
  }
  const Pixel got = Pixel::From(actual);
  return testing::AssertionFailure() << fmt::format("got #{:02x}{:02x}{:02x}{:02x}, expected {}",
                                                    got.r, got.g, got.b, got.a, expected);
}

}  // namespace Testing
