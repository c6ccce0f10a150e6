/*
 * Lays out the shared widgets on one portrait screen and checks by pixel colour that a button
 * shows whether it is resting, hovered, pressed or locked. The fixture builds the whole scene
 * before the test body runs. The test then moves the pointer, steps time so that the colours can
 * settle, and samples the button's face. Last, a window is spawned over the pressed button, which
 * must fall back to its resting colour, only darker.
 */
#include "engine/assets/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "game/game_types.h"
#include "tests/support/player.h"
#include "tests/support/window_test.h"

namespace Ovanta {
namespace {

using namespace Engine;

/// Every shared widget on one screen. Set OVANTA_SCREENSHOTS to look at it.
class WidgetGalleryTest : public Testing::WindowTest {
 protected:
  WidgetGalleryTest() {
    RegisterGameTypes();
    Spawn(R"({"Camera": {"background": "#0c6496"}})");
    // The Icons grid is left empty here and filled by the loop below.
    Spawn(R"({"include": "UI/Widgets/Portrait", "ColumnLayout": {"spacing": 26}, "children": {
      "Title": {"include": "UI/Widgets/Title", "Text": {"text": "Ovanta 海洋世界", "fontSize": 110}},
      "Top": {"rect": {"size": [940, 120]}, "RowLayout": {"spacing": 30}, "children": {
        "Name": {"include": "UI/Widgets/Pill", "children": {
          "Label": {"include": "UI/Widgets/Label", "Text": {"text": "SwiftMinnow"}}}},
        "Help": {"include": "UI/Widgets/RoundButton",
                 "children": {"Icon": {"Image": {"sprite": "UI/Icons/help"}}}},
        "On": {"include": "UI/Widgets/Toggle", "Toggle": {"isOn": true}},
        "Off": {"include": "UI/Widgets/Toggle"}}},
      "Panel": {"include": "UI/Widgets/Panel", "ColumnLayout": {"padding": 30, "spacing": 16, "fit": true},
        "children": {
          "Tip": {"include": "UI/Widgets/Caption", "rect": {"size": [860, 0]}, "Text": {"fit": "Height",
            "text": "Shape a species. Outlive the rest. 把部件拖到身体上，再拖走就能取回 DNA。"}},
          "Bar": {"include": "UI/Widgets/Bar", "Slider": {"value": 0.6}},
          "Slider": {"include": "UI/Widgets/Slider", "Slider": {"value": 0.3}},
          "Field": {"include": "UI/Widgets/InputField", "InputField": {"text": "勇敢的小鱼 Eel"}},
          "Diet": {"include": "UI/Widgets/Dropdown", "Dropdown": {"options": ["Grass", "Meat"]}},
          "Choice": {"include": "UI/Widgets/Choice", "Toggle": {"isOn": true},
                     "children": {"Label": {"Text": {"text": "简体中文"}}}}}},
      "Icons": {"rect": {"size": [940, 0]}, "GridLayout": {"cellSize": 80, "spacing": 14, "fit": true}},
      "Buttons": {"rect": {"size": [940, 144]}, "RowLayout": {"spacing": 30, "expand": true}, "children": {
        "Back": {"include": "UI/Widgets/SecondaryButton", "children": {"Label": {"Text": {"text": "Back"}}}},
        "Play": {"include": "UI/Widgets/PrimaryButton", "children": {"Label": {"Text": {"text": "Dive in"}}}},
        "Locked": {"include": "UI/Widgets/PrimaryButton", "Button": {"interactable": false},
                   "children": {"Label": {"Text": {"text": "进化"}}}}}}}})",
          canvas->GetTransform());
    // Takes the icons from the resource folder, so a new one appears in the gallery without a
    // change here.
    for (const std::string& icon : Resources::List("UI/Icons")) {
      Spawn(R"({"include": "UI/Widgets/Icon", "Image": {"sprite": ")" + icon + R"("}})",
            Scene::Instance().Find("Icons")->GetTransform());
    }
    // Lets the scene run once before a test asks where a widget is or what colour it has.
    Step();
  }

  /// Left of its label.
  Color FaceOf(std::string_view button) {
    // The label lies at the button's own point, where a sample could hit a letter instead of the
    // face.
    const Vector2Int at = Testing::ScreenPointOf(*Scene::Instance().Find(button)) - Vector2(60, 0);
    return PixelAt(at.x, at.y);
  }

  // Spawned before the constructor's body runs, which needs it as the parent of the gallery.
  Ref<SceneObject> canvas = Spawn(R"({"rect": {}, "Canvas": {}})");
  Testing::Player player{*runtime};
};

TEST_F(WidgetGalleryTest, ButtonsShowTheirStateAndAWindowDimsAndBlocksThem) {
  player.Click("Field");
  Screenshot("widgets");
  // The later checks are relative to this colour. Its green is 0xd1 / 255, about 0.82, so hovering
  // must exceed 0.87 and pressing must drop below 0.77.
  const Color resting = FaceOf("Play");
  EXPECT_TRUE(Testing::LooksLike(resting, "#ffd166"));
  EXPECT_LT(FaceOf("Locked").r, 0.6F);

  const Vector2 play = Testing::ScreenPointOf(*Scene::Instance().Find("Play"));
  player.MoveTo(play);
  StepSeconds(0.3F);
  EXPECT_GT(FaceOf("Play").g, resting.g + 0.05F);
  player.Press(play);
  StepSeconds(0.3F);
  EXPECT_LT(FaceOf("Play").g, resting.g - 0.05F);

  // The window arrives while the button is still held down, and the pointer is released only
  // afterwards, over the window.
  Spawn(R"({"include": "UI/Widgets/Window", "children": {"Frame/Close": {"active": true},
            "Frame/Title": {"Text": {"text": "Settings"}}}})",
        canvas->GetTransform());
  player.Release();
  StepSeconds(0.3F);
  Screenshot("window");
  // Resting green of 0.82 gives about 0.37 under the window. A face still hovered or pressed
  // differs by more than 0.05, which the dimming turns into more than 0.05 * 0.4 = 0.02, outside
  // the tolerance.
  EXPECT_NEAR(FaceOf("Play").g, resting.g * 0.4F + 0.04F, 0.02F);
}

}  // namespace
}  // namespace Ovanta
