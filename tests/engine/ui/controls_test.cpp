/*
 * Drives the stock widgets through simulated touches, clicks, keys and typed text, and checks both
 * their values and the rectangles they end up drawing. Each test shows a JSON template on the
 * fixture's canvas, whose units are pixels, acts through `player`, and then reads the component or
 * a named child. The input field tests share a fixture that shows one field and gives it the
 * keyboard before the test body starts.
 */
#include "engine/input/system_input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"
#include "tests/engine/ui/ui_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

using ControlsTest = UiTest;

TEST_F(ControlsTest, AButtonClicksOnlyWhenPressedAndReleasedOnItWhileUsable) {
  const auto object = Show(R"({"rect": {}, "Image": {}, "CanvasGroup": {}, "Button": {}})");
  const auto button = object->GetComponent<Button>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });

  // Both phases arrive in one batch, so a touch that begins and ends between two frames must still
  // count as a click.
  player.Send({Touch{1, TouchPhase::Began, kMiddle}, Touch{1, TouchPhase::Ended, kMiddle}});
  EXPECT_EQ(clicks, 1);
  // Pressing on the button and releasing in the corner is no click, nor is the reverse. The count
  // stays at 1 through these drags and through both ways of disabling below.
  player.Drag(kMiddle, {5, 5});
  player.Drag({5, 5}, kMiddle);
  button->interactable = false;
  player.Click(kMiddle);
  button->interactable = true;
  object->GetComponent<CanvasGroup>()->interactable = false;
  player.Click(kMiddle);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, OfAGroupOfTogglesOneStaysOn) {
  Show(R"({"rect": "fill", "ColumnLayout": {}, "ToggleGroup": {}, "children": {
    "A": {"include": "UI/Widgets/Toggle", "Toggle": {"isOn": true}},
    "B": {"include": "UI/Widgets/Toggle"}}})");
  std::vector<std::string> changes;
  // The listeners are added after `Show`, so A's initial "on" is not among the recorded changes.
  for (const std::string name : {"A", "B"}) {
    Find<Toggle>(name)->onValueChanged.Add(
        [&changes, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
  }
  player.Click("B");
  // The second click finds B already on and must change nothing, since the group keeps one toggle
  // on. A's "off" is heard before B's "on".
  player.Click("B");
  EXPECT_THAT(changes, ElementsAre("A off", "B on"));
  // The knobs are compared only after a second of frames, which leaves time for them to reach
  // their ends.
  StepSeconds(1);
  EXPECT_GT(RectOf("B/Track/Knob").x, RectOf("A/Track/Knob").x + 70);
}

TEST_F(ControlsTest, ASliderFollowsThePointerAndHoldsItsValueToItsRange) {
  const auto slider = Show(R"({"include": "UI/Widgets/Slider", "rect": {"size": [464, 96]},
                               "Slider": {"minValue": 10, "maxValue": 30}})")
                          ->GetComponent<Slider>();
  // The press is at x = 170. A fill 100 wide for a quarter of the range means 400 pixels of
  // travel, from 70 to 470, so the value is 10 + 20 * 100 / 400 = 15.
  player.Press(kMiddle - Vector2(100, 0));
  EXPECT_FLOAT_EQ(slider->Value(), 15);
  EXPECT_FLOAT_EQ(RectOf("Fill").width, 100);
  player.MoveTo({539, 0});
  EXPECT_EQ(slider->Value(), 30);
  // Lowering the maximum must pull the value down from 30, and NaN must not get through: it
  // compares unequal to everything, so the check for 20 would fail.
  slider->SetMaxValue(20);
  slider->SetValue(NAN);
  EXPECT_EQ(slider->Value(), 20);
}

TEST_F(ControlsTest, ADropdownOpensOverWhatFollowsItAndClosesOnAnyClick) {
  Show(R"({"rect": "fill", "children": {
    "Diet": {"include": "UI/Widgets/Dropdown", "Dropdown": {"options": ["Grass", "Meat"]}},
    "Below": {"rect": {"anchor": "fill-bottom", "size": [0, 400]}, "Image": {}}}})");
  // "Below" is a later sibling and would normally be drawn over "Diet", so the options can only be
  // clicked if the popup lies above it.
  player.Click("Diet");
  player.Click("Meat");
  EXPECT_EQ(Find<Text>("Diet/Label")->text, "Meat");
  player.Click("Diet");
  // This click hits no option. It must close the popup and leave the choice at index 1, which is
  // "Meat".
  player.Click(Vector2(5, 900));
  EXPECT_EQ(Find<Dropdown>("Diet")->Value(), 1);
  EXPECT_FALSE(Scene::Instance().Find("Popup"));
}

class InputFieldTest : public UiTest {
 protected:
  // Members are initialised before this body runs, so the field is already on the canvas when the
  // click gives it the keyboard.
  InputFieldTest() { player.Click(kMiddle); }

  Ref<InputField> field =
      Show(R"({"include": "UI/Widgets/InputField", "rect": {"size": [400, 100]}})")
          ->GetComponent<InputField>();
};

TEST_F(InputFieldTest, EditsWholeCharactersAtTheCaretUntilItLosesTheKeyboard) {
  // Four characters in nine bytes. Left and Backspace remove the four-byte one as a whole,
  // Backspace at the start does nothing, and Delete removes "a", which leaves "海b" with the caret
  // in front.
  player.Type("a海\U0001F41Fb");
  for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete}) {
    player.Hit(key);
  }
  player.Type("x");
  EXPECT_EQ(field->GetText(), "x海b");

  // Thirty pixels into the text the caret lands between "x" and "海". The later click outside takes
  // the keyboard away, so "z" goes nowhere.
  player.Click({RectOf("Text").x + 30, kMiddle.y});
  player.Type("y");
  player.Click(Vector2(5, 5));
  player.Type("z");
  EXPECT_EQ(field->GetText(), "xy海b");
}

TEST_F(InputFieldTest, PastedTextPassesTheValidatorOneCharacterAtATime) {
  // Returning U'\0' refuses a character. "!" and the fish are refused by name, and "e" and "f"
  // because the text then holds four bytes. The validator would let the line break pass, so it is
  // the field that drops it.
  field->onValidateInput = [](const std::string& text, int, char32_t added) {
    return added == U'!' || added == U'\U0001F41F' || text.size() >= 4 ? U'\0' : added;
  };
  player.Type("a!\nb\U0001F41Fcdef");
  EXPECT_EQ(field->GetText(), "abcd");
}

TEST_F(InputFieldTest, ACompositionShowsButIsNoTextUntilItIsConfirmed) {
  player.Type("a");
  // While a composition is open, Backspace belongs to the input method, so it may remove neither
  // "a" nor a letter of "hai". The confirmed text then replaces the composition.
  player.Send({TextComposed{"hai"}, KeyChanged{Key::Backspace, true}});
  EXPECT_EQ(Find<Text>("Text")->text, "ahai");
  EXPECT_EQ(field->GetText(), "a");
  player.Type("海");
  EXPECT_EQ(Find<Text>("Text")->text, "a海");
}

TEST_F(InputFieldTest, TheShortcutsSelectCopyCutAndPaste) {
  player.Type("Swift海");
  EXPECT_FALSE(Find<Graphic>("Selection")->Enabled());
  player.Hit(Key::SelectAll);
  EXPECT_TRUE(Find<Graphic>("Selection")->Enabled());
  EXPECT_NEAR(RectOf("Selection").width, Find<Text>("Text")->Layout().GetBounds().width, 1)
      << "Over the whole text";
  player.Hit(Key::Copy);
  EXPECT_EQ(ClipboardText(), "Swift海");
  EXPECT_EQ(field->GetText(), "Swift海");

  player.Type("Kelp");
  EXPECT_EQ(field->GetText(), "Kelp") << "What is typed takes the selection's place";
  // The first paste gives "KelpSwift海". Left steps back over "海", so the second paste lands in
  // front of it.
  for (const Key key : {Key::Paste, Key::Left, Key::Paste}) player.Hit(key);
  EXPECT_EQ(field->GetText(), "KelpSwiftSwift海海");
  EXPECT_FALSE(Find<Graphic>("Selection")->Enabled());

  for (const Key key : {Key::SelectAll, Key::Cut}) player.Hit(key);
  EXPECT_EQ(field->GetText(), "");
  EXPECT_EQ(ClipboardText(), "KelpSwiftSwift海海");
  for (const Key key : {Key::Cut, Key::Copy}) player.Hit(key);
  EXPECT_EQ(ClipboardText(), "KelpSwiftSwift海海") << "Nothing selected, nothing copied";

  player.Type("ab");
  for (const Key key : {Key::SelectAll, Key::Backspace}) player.Hit(key);
  EXPECT_EQ(field->GetText(), "");
}

TEST_F(InputFieldTest, TheCaretStaysInSightInALongText) {
  // Forty wide letters do not fit into 400 pixels, so the text has to scroll to keep the caret
  // visible at the end, and back again after Home.
  player.Type(std::string(40, 'W'));
  EXPECT_TRUE(RectOf("Area").Contains(RectOf("Caret").Center()));
  player.Hit(Key::Home);
  EXPECT_TRUE(RectOf("Area").Contains(RectOf("Caret").Center()));
}

}  // namespace
}  // namespace Engine
