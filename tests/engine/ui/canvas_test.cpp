/*
 * Checks where canvases, layouts and localised texts put their content, and what finally reaches
 * the screen. Objects are spawned from JSON. The first group of tests compares rectangles,
 * positions and strings, while the second draws into a window of 200 by 200 pixels and looks at
 * single pixels. Positions count from the bottom left, so a larger y is higher up.
 */
#include "engine/localization/localize.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_test.h"
#include "tests/support/near.h"
#include "tests/support/window_test.h"

namespace Engine {
namespace {

using Testing::LooksLike;
using Testing::Near;

using CanvasTest = UiTest;

TEST_F(CanvasTest, ScalesSoThatTheReferenceSizeFitsAnyScreen) {
  const auto rect = Spawn(R"({"rect": {}, "Canvas": {}})")->GetComponent<RectTransform>();
  EXPECT_EQ(rect->GetRect().Size(), Vector2(1080, 1920));
  // The smaller of the two ratios sets the scale. For 960 by 480 these are 960 / 1080 and 480 /
  // 1920 = 0.25, so the canvas is 960 / 0.25 = 3840 wide and 1920 high.
  for (const auto& [screen, size] : {std::pair(Vector2(960, 480), Vector2(3840, 1920)),
                                     std::pair(Vector2(270, 960), Vector2(1080, 3840))}) {
    Screen::Instance().Resize(screen);
    Step();
    EXPECT_EQ(rect->GetRect().Size(), size);
    EXPECT_EQ(ScreenRectOf(*rect), Rect::FromCorners({}, screen));
  }
}

TEST_F(CanvasTest, AViewOnACameraCanvasHasWorldPositionsAtOnceAndFollowsTheCamera) {
  const auto camera = Spawn(R"({"tag": "MainCamera", "position": [7, 0, -10], "Camera": {}})");
  const auto root =
      Spawn(R"({"rect": {}, "Canvas": {"renderMode": "ScreenSpaceCamera", "planeDistance": 30}})");
  const auto view = Spawn(R"({"rect": "top"})", root->GetTransform());
  // Right without a step in between: the plane is 30 in front of the camera, at z = -10 + 30, and
  // the top edge is the camera's half height of 5 above its centre. After the move below that is y
  // = 1 + 8 and z = 0 + 30.
  EXPECT_TRUE(Near(view->GetTransform().Position(), {7, 5, 20}));
  camera->GetTransform().SetPosition({0, 1, 0});
  camera->GetComponent<Camera>()->orthographicSize = 8;
  Step();
  EXPECT_TRUE(Near(view->GetTransform().Position(), {0, 9, 30}));
}

TEST_F(CanvasTest, ACanvasInAViewKeepsItsRectangleUntilTheViewIsParented) {
  const auto view = Spawn(R"({"rect": "fill", "children": {
    "Front": {"rect": "fill", "Canvas": {"overrideSorting": true}}}})");
  // Until now no canvas was above "Front", though it has one of its own. Its rectangle must still
  // be set to fill the view, and so cover the whole screen of 540 by 960 once the view does.
  view->GetTransform().SetParent(canvas->GetTransform(), false);
  EXPECT_EQ(RectOf("Front"), Rect(0, 0, 540, 960));
}

TEST_F(CanvasTest, NestedLayoutsSettleInOneFrame) {
  const auto column = Show(R"({"rect": {"anchor": "top-left", "size": [300, 0]},
    "ColumnLayout": {"padding": 10, "spacing": 5, "stretch": true, "fit": true}, "children": {
      "Words": {"rect": {}, "Text": {"text": "eat and breed and grow", "fit": "Height"}},
      "Hidden": {"rect": {}, "active": false},
      "Row": {"rect": {"size": 40}, "RowLayout": {"expand": true, "spacing": 20},
              "children": {"A": {"rect": {"size": 20}}, "B": {"rect": {"size": 20}}}},
      "Grid": {"rect": {}, "GridLayout": {"spacing": 10, "alignment": "TopLeft", "fit": true},
               "children": {"C": {"rect": {}}, "D": {"rect": {}}, "E": {"rect": {}}}}}})");
  // The column's top is at 960 and its padding leaves 280 of 300 in width. The words reach from
  // 950 down to 850; the hidden child takes neither room nor spacing, so the row lies between 845
  // and 805.
  EXPECT_EQ(RectOf("Words"), Rect(10, 850, 280, 100));
  // The row shares 280 - 20 between two children, 130 each, so B starts at 10 + 130 + 20. Its
  // height of 20 is centred in the row's 40.
  EXPECT_EQ(RectOf("B"), Rect(160, 815, 130, 20));
  EXPECT_EQ(RectOf("D"), Rect(120, 700, 100, 100));
  // Three cells of 100 with gaps need 320, more than the 280 there are, so E wraps to a second
  // row, 110 below the first. The column then ends 10 of padding below it, at 580.
  EXPECT_EQ(RectOf("E"), Rect(10, 590, 100, 100));
  EXPECT_EQ(ScreenRectOf(*column->GetComponent<RectTransform>()).y, 580);
}

TEST_F(CanvasTest, ALocalisedTextFollowsItsParametersAndTheLanguage) {
  AddAsset("Localization/xx/a.json", R"({"eats": "{[WHO]} eats {[VALUE]}", "meat": "meat"})");
  AddAsset("Localization/yy/a.json", R"({"eats": "{[WHO]}吃{[VALUE]}", "meat": "肉"})");
  Localization::SetCurrentLanguage("xx");
  const auto label =
      Show(R"({"rect": {}, "Text": {}, "Localize": {"term": "eats"}, "LocalizationParams": {}})");
  label->GetComponent<LocalizationParams>()->SetParameterValue("WHO", "meat");
  // The last argument has the value looked up as a term, so it changes with the language, while
  // WHO stays as it was given.
  label->GetComponent<LocalizationParams>()->SetParameterValue("VALUE", "meat", true);
  EXPECT_EQ(label->GetComponent<Text>()->text, "meat eats meat");
  Localization::SetCurrentLanguage("yy");
  EXPECT_EQ(label->GetComponent<Text>()->text, "meat吃肉");
}

/// The camera sees 20 pixels a unit, and the canvases' units are pixels.
class CanvasDrawingTest : public Testing::WindowTest {
 protected:
  CanvasDrawingTest() : WindowTest({200, 200}) {
    Spawn(R"({"tag": "MainCamera", "position": [0, 0, -10], "Camera": {}})");
  }

  void Show(const std::string& json, const std::string& mode = "ScreenSpaceOverlay") {
    // A reference size equal to the window makes a canvas unit one pixel. Each call adds a canvas
    // of its own, and a camera canvas lies at z = -10 + 20 = 10.
    const auto root = Spawn(R"({"rect": {}, "Canvas": {"referenceSize": 200, "planeDistance": 20,
                                "renderMode": ")" +
                            mode + R"("}})");
    Spawn(json, root->GetTransform());
    Step();
  }
};

TEST_F(CanvasDrawingTest, TheWorldThenACameraCanvasThenBodiesInFrontThenTheOverlay) {
  AddAsset("Square.svg",
           R"(<svg viewBox="0 0 100 100"><path d="M0 0H100V100H0" fill="#fff"/></svg>)");
  Show(R"({"rect": {"size": 40}, "Image": {"color": "#ffffff"}})");
  // A body is solid: it is drawn first, and its depth has to keep the canvas off it.
  AddAsset("Solid.frag", "#pragma opaque\nvoid main() { fragColor = vec4(0, 0, 1, 1); }");
  Spawn(R"({"scale": 4, "SpriteRenderer": {"sprite": "Square", "material": {"shader": "Solid"}}})");
  Show(R"({"rect": {"size": 120}, "Image": {"color": "#00ff00"}})", "ScreenSpaceCamera");
  Spawn(R"({"scale": 8, "position": [0, 0, 50],
            "SpriteRenderer": {"sprite": "Square", "color": "#ff0000"}})");
  // All four are centred on x = 100 and reach 20, 40, 60 and 80 pixels from there, so each point
  // shows the next layer out. They were spawned in another order than they have to be drawn in,
  // the red body at the back last.
  for (const auto& [x, color] : {std::pair(110, "#ffffff"), std::pair(130, "#0000ff"),
                                 std::pair(150, "#00ff00"), std::pair(170, "#ff0000")}) {
    EXPECT_TRUE(LooksLike(PixelAt(x, 100), color)) << x;
  }
}

TEST_F(CanvasDrawingTest, ImagesAreSlicedFilledFadedAndClipped) {
  Show(R"({"rect": "fill", "GridLayout": {}, "children": {
    "Sliced": {"rect": {}, "Image": {"sprite": "UI/Shapes/Round", "radius": 20}},
    "Bar": {"rect": {}, "Image": {"sprite": "UI/Shapes/Round", "radius": 20, "fillAmount": 0.5}},
    "Faded": {"rect": {}, "CanvasGroup": {"alpha": 0.5}, "Image": {"fillAmount": 0.5}},
    "Mask": {"rect": {}, "RectMask": {},
             "children": {"Wide": {"rect": {"size": [400, 20]}, "Image": {}}}}}})");
  const Bitmap picture = Capture();
  // The cells are 100 wide, with "Sliced" at the top left. Its lower left corner curves around
  // (20, 120): (9, 109) is about 16 from there and inside the radius of 20, (2, 102) about 25 and
  // outside. The half-filled bar ends at 150 with round corners of its own, so (148, 198) is
  // empty. Without the mask, "Wide" would reach from -50 to 350 and whiten (75, 50).
  for (const auto& [x, y, color] :
       {std::tuple(2, 102, "#000000"), std::tuple(9, 109, "#ffffff"), std::tuple(2, 125, "#ffffff"),
        std::tuple(148, 150, "#ffffff"), std::tuple(148, 198, "#000000"),
        std::tuple(175, 150, "#000000"), std::tuple(25, 50, "#808080"),
        std::tuple(75, 50, "#000000"), std::tuple(105, 50, "#ffffff")}) {
    EXPECT_TRUE(LooksLike(picture.At(x, y).ToColor(), color)) << x << ", " << y;
  }
}

TEST_F(CanvasDrawingTest, LettersOfBothScriptsAreDrawnInTheMiddleOfTheirBox) {
  Show(R"({"rect": "fill", "children": {
    "Latin": {"rect": {"at": [-50, 0]}, "Text": {"text": "H", "fontSize": 100, "color": "#ff0000"}},
    "Chinese": {"rect": {"at": [50, 0]}, "Text": {"text": "十", "fontSize": 100}}}})");
  const Bitmap picture = Capture();
  // The middle of the H is on its crossbar, and 25 pixels higher is the gap between its stems. For
  // the cross-shaped character, (150, 80) is on the upright stroke and (125, 80) beside it, under
  // the level one.
  EXPECT_TRUE(LooksLike(picture.At(50, 100).ToColor(), "#ff0000"));
  EXPECT_TRUE(LooksLike(picture.At(50, 125).ToColor(), "#000000"));
  EXPECT_TRUE(LooksLike(picture.At(150, 80).ToColor(), "#ffffff"));
  EXPECT_TRUE(LooksLike(picture.At(125, 80).ToColor(), "#000000"));
}

}  // namespace
}  // namespace Engine
