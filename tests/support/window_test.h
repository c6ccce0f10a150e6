/// The fixture of tests that look at pixels: an engine with an offscreen window.
#pragma once

#include "engine/platform/window.h"
#include "engine/render/texture.h"
#include "tests/support/engine_test.h"

namespace Testing {

/// Writes `name`.png to the folder that OVANTA_SCREENSHOTS names; nothing when that is not set.
void SaveScreenshot(const Engine::Bitmap& picture, const std::string& name);

/// What the device holds of one mipmap of `texture`, premultiplied. `size` is that mipmap's size;
/// a window must be open.
Engine::Bitmap ReadTexture(const Engine::Texture& texture, Engine::Vector2Int size, int level = 0);

/// `Step` draws nothing, since only what is captured is ever seen.
class WindowTest : public EngineTest {
 protected:
  explicit WindowTest(Engine::Vector2Int size = {540, 960});

  /// The scene as it is now.
  Engine::Bitmap Capture() { return window.Capture(); }
  /// One pixel of it, counted from the bottom left.
  Engine::Color PixelAt(int x, int y) { return Capture().At(x, y).ToColor(); }
  void Screenshot(const std::string& name) { SaveScreenshot(Capture(), name); }

  Engine::Window window;
};

/// EXPECT_TRUE(LooksLike(PixelAt(10, 20), "#ff0000")).
testing::AssertionResult LooksLike(Engine::Color actual, std::string_view expected,
                                   float tolerance = 0.02F);

}  // namespace Testing
