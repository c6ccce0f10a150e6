#include "tests/support/window_test.h"

#include <cstdlib>
#include <fstream>

namespace Testing {

using namespace Engine;

void SaveScreenshot(const Bitmap& picture, const std::string& name) {
  const char* folder = std::getenv("OVANTA_SCREENSHOTS");
  if (folder == nullptr) return;
  std::filesystem::create_directories(folder);
  std::ofstream file(std::filesystem::path(folder) / (name + ".png"), std::ios::binary);
  EXPECT_TRUE(file << picture.EncodePng()) << "Cannot write the screenshot " << name;
}

WindowTest::WindowTest(Vector2Int size) : window({.size = size, .offscreen = true}) {
  window.SetDrawing(false);
}

testing::AssertionResult LooksLike(Color actual, std::string_view expected, float tolerance) {
  const Color off = actual - Color::Parse(expected).value();
  if (std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) <= tolerance) {
    return testing::AssertionSuccess();
  }
  const Pixel got = Pixel::From(actual);
  return testing::AssertionFailure() << fmt::format("got #{:02x}{:02x}{:02x}{:02x}, expected {}",
                                                    got.r, got.g, got.b, got.a, expected);
}

}  // namespace Testing
