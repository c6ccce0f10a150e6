/*
 * Covers pictures as data and the camera's conversions: loading SVG files as sprites, errors for
 * damaged files, encoding and decoding, and mapping between screen and world. Most tests need no
 * window and work on loaded assets, bitmaps or spawned cameras; the last opens one to see a
 * background colour on screen.
 */
#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "tests/support/near.h"
#include "tests/support/window_test.h"

namespace Engine {
namespace {

using Testing::LooksLike;
using Testing::Near;

using PictureTest = Testing::EngineTest;

TEST_F(PictureTest, AnSvgIsASpriteWithItsSettingsAndItsTopAtTheTop) {
  AddAsset("Flag.svg", R"(<svg viewBox="0 0 40 20" data-border="1 2 3 4" data-pivot="0 0.5"
      data-pixels-per-unit="10"><rect width="40" height="10" fill="#f00"/></svg>)");
  const auto sprite = Resources::Load<Sprite>("Flag");
  // The second number is the top, unlike the order CSS uses.
  EXPECT_EQ(sprite->border.top, 2);
  // 40 by 20 at 10 pixels per unit is 4 by 2 units. The pivot (0, 0.5) puts the origin at the
  // middle of the left edge.
  EXPECT_EQ(sprite->WorldRect(), (Rect{0, -1, 4, 2}));
  EXPECT_EQ(&sprite->GetTexture(), Resources::Load<Texture>("Flag").get());

  const Bitmap& pixels = sprite->GetTexture().Pixels();
  // Drawn at 8 times the size of the view box.
  ASSERT_EQ(pixels.Size(), Vector2Int(320, 160));
  // SVG counts y downwards but bitmap rows count upwards, so the red upper half has the high rows.
  EXPECT_TRUE(LooksLike(pixels.At(300, 150).ToColor(), "#ff0000"));
  EXPECT_EQ(pixels.At(300, 10).a, 0);
}

TEST_F(PictureTest, ADamagedPictureIsAnErrorThatNamesIt) {
  for (const auto& [file, content] : {std::pair{"Cut.svg", "<svg width='4'"},
                                      {"Sizeless.svg", "<svg/>"},
                                      {"Border.svg", "<svg viewBox='0 0 4 4' data-border='1 2'/>"},
                                      {"Empty.png", ""}}) {
    AddAsset(file, content);
    // The asset is asked for without its extension, yet the message must give the full file name.
    EXPECT_THAT([&] { Resources::Load<Sprite>(std::filesystem::path(file).stem().string()); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr(file)));
  }
}

TEST_F(PictureTest, EncodedPicturesReadBack) {
  Bitmap picture({32, 32}, {0, 0, 1, 0.5F});
  // Hangs over the left, right and top edges. The part inside, rows 16 to 31, becomes red and the
  // rest is cut off.
  picture.Paste(Bitmap({64, 32}, {1, 0, 0}), {-8, 16});
  EXPECT_TRUE(std::ranges::equal(Bitmap::Decode(picture.EncodePng()).Pixels(), picture.Pixels()));
  EXPECT_TRUE(picture.EncodeJpg().starts_with("\xFF\xD8"));
  // JPEG loses detail, so the colour is compared loosely, at a point well inside the red half.
  EXPECT_TRUE(LooksLike(Bitmap::Decode(picture.EncodeJpg()).At(4, 28).ToColor(), "#ff0000"));
}

TEST_F(PictureTest, TheMainCameraConvertsBetweenScreenAndWorld) {
  Spawn(R"({"Camera": {}})");
  const auto object = Spawn(R"({"tag": "MainCamera", "position": [100, 0, -10], "rotation": 90,
                                "Camera": {"orthographicSize": 4.8}})");
  const Ref<Camera> camera = Camera::Main();
  ASSERT_EQ(camera, object->GetComponent<Camera>());
  // The camera is turned by 90 degrees, so world up is its right. At 960 / 9.6 = 100 pixels a
  // unit, the point lies 100 pixels right of the centre (270, 480), at a depth of 10.
  EXPECT_TRUE(Near(camera->WorldToScreenPoint({100, 1, 0}), {370, 480, 10}, 0.01F));
  // The top edge is 4.8 units along the camera's up, which is world -x: 100 - 4.8 = 95.2.
  EXPECT_TRUE(Near(camera->ScreenToWorldPoint({270, 960, 12}), {95.2F, 0, 2}));
  // The ray starts on the near plane, 0.3 in front of the camera.
  EXPECT_TRUE(Near(camera->ScreenPointToRay({370, 480}).origin, {100, 1, -9.7F}));

  object->SetActive(false);
  // The other camera is still active but has no MainCamera tag, so it does not step in.
  EXPECT_FALSE(Camera::Main());
}

using WindowTest = Testing::WindowTest;

TEST_F(WindowTest, ShowsTheCamerasBackground) {
  Spawn(R"({"Camera": {"background": "#1aa6c4"}})");
  // The last pixel of the default 540 by 960 window, so the background must reach the far corner.
  EXPECT_TRUE(LooksLike(PixelAt(539, 959), "#1aa6c4"));
}

}  // namespace
}  // namespace Engine
