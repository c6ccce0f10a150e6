#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include "tests/support/window_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Testing::ReadTexture;

class TextureTest : public Testing::WindowTest {
 protected:
  TextureTest() : WindowTest({20, 20}) {}
};

TEST_F(TextureTest, EachSmallerMipmapIsTheMeanOfThePremultipliedPixelsItCovers) {
  // On the left opaque red and blue, a clear white and a half clear green; white on the right.
  Bitmap picture({4, 2}, kWhite);
  picture.At(0, 0) = {255, 0, 0, 255};
  picture.At(1, 0) = {255, 255, 255, 0};
  picture.At(0, 1) = {0, 0, 255, 255};
  picture.At(1, 1) = {0, 255, 0, 128};
  Texture texture(picture, {.mipmaps = true});
  EXPECT_THAT(ReadTexture(texture, {2, 1}, 1).Pixels(),
              ElementsAre(Pixel{64, 32, 64, 160}, Pixel{255, 255, 255, 255}));
  EXPECT_THAT(ReadTexture(texture, {1, 1}, 2).Pixels(), ElementsAre(Pixel{160, 144, 160, 208}));

  // What is written later reaches every mipmap.
  texture.Write(Bitmap({2, 2}, kWhite), {0, 0});
  EXPECT_THAT(ReadTexture(texture, {1, 1}, 2).Pixels(), ElementsAre(Pixel{255, 255, 255, 255}));

  // An odd side leaves no pixel out.
  Bitmap odd({3, 1});
  for (int x = 0; x < 3; ++x)
    odd.At(x, 0) = {std::array<std::uint8_t, 3>{0, 90, 255}[x], 0, 0, 255};
  EXPECT_THAT(ReadTexture(Texture(odd, {.mipmaps = true}), {1, 1}, 1).Pixels(),
              ElementsAre(Pixel{115, 0, 0, 255}));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace Engine
