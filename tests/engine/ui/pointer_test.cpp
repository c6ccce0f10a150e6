/*
 * Checks which object a pointer reaches and in what order it hears of it, for UI graphics as well
 * as for colliders in the world. `Listen` and the probes turn callbacks into words in a list, so
 * that a test can compare whole sequences, including the order between different objects. The
 * tests cover ray casting, bubbling to handlers, drags wired up in a template, and the precedence
 * of the UI over colliders.
 */
#include "engine/input/input.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_relay.h"
#include "tests/engine/ui/ui_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

// Notes each collider callback in the order it comes. A press and release on the same collider
// gives "click" before "up".
struct ColliderProbe final : ColliderPointerHandler {
  void OnMouseEnter() override { heard.emplace_back("enter"); }
  void OnMouseExit() override { heard.emplace_back("exit"); }
  void OnMouseDown() override { heard.emplace_back("down"); }
  void OnMouseDrag() override { heard.emplace_back("drag"); }
  void OnMouseUpAsButton() override { heard.emplace_back("click"); }
  void OnMouseUp() override { heard.emplace_back("up"); }

  std::vector<std::string> heard;
};

struct DragProbe final : Component {
  // Makes `OnDrag` known by name, which is what lets a template wire a relay's event to it.
  static void Describe(TypeBuilder<DragProbe>& type) {
    type.Base<Component>().Handler("OnDrag", &DragProbe::OnDrag);
  }
  void OnDrag(const PointerEvent& event) { last = event; }

  PointerEvent last;
};

class PointerTest : public UiTest {
 protected:
  // Subscribes to eight events of the relay on the object called `name`. Objects that are listened
  // to write into the same list, as in "Inner down".
  void Listen(const std::string& name) {
    PointerRelay& relay = *Find<PointerRelay>(name);
    for (const auto& [event, what] :
         {std::pair(&relay.onEnter, " enter"), std::pair(&relay.onExit, " exit"),
          std::pair(&relay.onDown, " down"), std::pair(&relay.onUp, " up"),
          std::pair(&relay.onClick, " click"), std::pair(&relay.onBeginDrag, " begin"),
          std::pair(&relay.onDrag, " drag"), std::pair(&relay.onEndDrag, " end")}) {
      // The line is built and stored inside the callback, since `name` and the loop's variables
      // are gone by the time an event fires.
      event->Add([this, line = name + what](PointerEvent) { heard.push_back(line); });
    }
  }

  // Empties the list as it returns it, so each expectation sees only what happened since the last
  // one.
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }

  std::vector<std::string> heard;
};

TEST_F(PointerTest, TheTopmostGraphicThatTakesThePointerWins) {
  // The camera stands far away at x = 5000, and the canvas below that is drawn through a camera
  // has sorting order 9. The fixture's overlay canvas must still win, so "Behind" comes last.
  Spawn(R"({"tag": "MainCamera", "position": [5000, 0, -10], "Camera": {}})");
  Spawn(R"({"rect": {}, "Canvas": {"renderMode": "ScreenSpaceCamera", "sortingOrder": 9},
            "children": {"Behind": {"rect": "fill", "Image": {}}}})");
  Show(R"({"rect": "fill", "children": {
    "Floating": {"rect": {}, "Canvas": {"overrideSorting": true, "sortingOrder": 1}, "Image": {}},
    "First": {"rect": {}, "Image": {}},
    "Second": {"rect": {}, "Image": {}},
    "Text": {"rect": {}, "Text": {}},
    "Decoration": {"rect": {}, "Image": {"raycastTarget": false}},
    "Collapsed": {"rect": {}, "scale": 0, "Image": {}},
    "Group": {"rect": {}, "CanvasGroup": {"blocksRaycasts": false},
              "children": {"Inside": {"rect": {}, "Image": {}}}},
    "Mask": {"rect": {"at": [200, 0]}, "RectMask": {},
             "children": {"Clipped": {"rect": {"size": 900}, "Image": {}}}}}})");
  // "Clipped" is 900 wide and would cover the middle as well, but its mask lets it be hit only
  // around x = 470.
  EXPECT_EQ(EventSystem::Raycast(kMiddle + Vector2(200, 0))->Name(), "Clipped");
  // Switching off each winner uncovers the next: first the canvas with its own sorting order, then
  // the later sibling before the earlier. The text, the decoration, the collapsed image and the
  // group that blocks no rays must never turn up.
  for (const std::string expected : {"Floating", "Second", "First", "Behind"}) {
    const Ref<Graphic> hit = EventSystem::Raycast(kMiddle);
    ASSERT_EQ(hit->Name(), expected);
    hit->GetSceneObject().SetActive(false);
  }
  EXPECT_FALSE(EventSystem::Raycast(kMiddle));
}

TEST_F(PointerTest, EventsGoToTheNearestHandlerAndHoverToAllAbove) {
  Show(R"({"rect": "fill", "children": {"Outer": {"rect": {"size": 300}, "Image": {},
    "PointerRelay": {}, "children": {"Inner": {"rect": {}, "PointerRelay": {},
    "children": {"Face": {"rect": {}, "Image": {}}}}}}}})");
  Listen("Outer");
  Listen("Inner");
  // Two pixels are too few to begin a drag, so this counts as a click. "Face" has no relay, so its
  // events go to "Inner", while entering is also told to "Outer".
  player.Drag(kMiddle, kMiddle + Vector2(2, 0));
  EXPECT_THAT(Heard(),
              ElementsAre("Inner enter", "Outer enter", "Inner down", "Inner up", "Inner click"));
  // The first step, 40 pixels, begins the drag inside "Inner". The second leaves "Inner" but stays
  // within the 150 pixels of "Outer" on that side, so only "Inner" hears an exit. It still gets
  // the rest of the drag, and no click.
  player.Drag(kMiddle, kMiddle + Vector2(80, 0), 2);
  EXPECT_THAT(Heard(), ElementsAre("Inner down", "Inner begin", "Inner drag", "Inner exit",
                                   "Inner drag", "Inner up", "Inner end"));
  player.Send({MouseLeft{}});
  EXPECT_THAT(Heard(), ElementsAre("Outer exit"));
}

TEST_F(PointerTest, AWiredDragHandlerGetsThePositionsAndSurvivesLosingItsObject) {
  // Comes before `Show`, because the template names the type.
  RegisterTypes<DragProbe>();
  const Ref<SceneObject> panel = Show(
      R"({"rect": "fill", "Image": {}, "DragProbe": {}, "PointerRelay": {"onDrag": "OnDrag"}})");
  player.Press({100, 100});
  player.MoveTo({120, 100});
  player.MoveTo({125, 90});
  // In order: the current position, where the press began, and the movement since the previous
  // event, (125 - 120, 90 - 100) = (5, -10).
  EXPECT_THAT(panel->GetComponent<DragProbe>()->last,
              testing::FieldsAre(Vector2(125, 90), Vector2(100, 100), Vector2(5, -10)));
  // The object goes in the middle of its drag. The move and the release after it have no
  // expectation: they only have to get by without their receiver.
  DestroyImmediate(panel);
  player.MoveTo({200, 90});
  player.Release();
}

TEST_F(PointerTest, CollidersHearOfThePointerUnlessTheUiHasIt) {
  Spawn(R"({"tag": "MainCamera", "position": [0, 0, -10], "Camera": {}})");
  const Ref<ColliderProbe> probe =
      Spawn(R"({"scale": 3, "BoxCollider": {}})")->AddComponent<ColliderProbe>();
  Show(R"({"rect": {"size": 40}, "Image": {}})");
  // Sixty pixels from the middle is outside the image, which reaches 20 pixels to each side, but
  // still over the enlarged box.
  const Vector2 beside = kMiddle + Vector2(60, 0);

  player.Click(beside);
  EXPECT_FALSE(EventSystem::Instance().PressBeganOnUi());
  // The release is far from the collider, so "up" comes without "click". There is no second
  // "enter", since the pointer had not left after the first click.
  player.Drag(beside, {5, 5}, 1);
  EXPECT_THAT(std::exchange(probe->heard, {}),
              ElementsAre("enter", "down", "click", "up", "down", "exit", "drag", "up"));

  // A press that began on the UI stays with the UI even once the pointer is over the collider,
  // which therefore hears "enter" but no button events. `Input` reports the press regardless, and
  // `PressBeganOnUi` still holds after the release.
  player.Press(kMiddle);
  EXPECT_TRUE(Input::Instance().MouseWentDown());
  player.MoveTo(beside);
  player.Release();
  EXPECT_TRUE(EventSystem::Instance().PressBeganOnUi());
  EXPECT_THAT(probe->heard, ElementsAre("enter"));
}

}  // namespace
}  // namespace Engine
