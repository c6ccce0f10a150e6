/*
 * Tests pointer input on world objects, from simulated mouse and touch events up to the selection,
 * relayed events and input axes. The detector on the camera turns a press or click into a
 * selection, which is shared state outside the fixture's members and tells the old and new object
 * about the change. Relays pass an object's own pointer and visibility events to listeners, and
 * the last test follows an axis from its detector to its listeners.
 */
#include "engine/input/platform.h"
#include "tests/toolkit/ui/ui_test.h"
#include "toolkit/ui/input_axes/input_axis_provider.h"
#include "toolkit/ui/relays/engine_event_util.h"
#include "toolkit/ui/selection/camera_selection_detector.h"

namespace BrumelToolkit {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::ThrowsMessage;
using namespace EngineEventHandler;
using namespace InputAxes;
using namespace Selection;

// Records selection as plus and deselection as minus, in the order in which they arrive.
struct Pickable final : Component, ISelection {
  void OnSelect() override { heard += '+'; }
  void OnDeselect() override { heard += '-'; }

  std::string heard;
};

class WorldPointer : public UiFrameworkTest {
 protected:
  static constexpr Vector2 kOnA{270, 480};
  static constexpr Vector2 kOnB{270, 768};
  static constexpr Vector2 kBlank{30, 30};

  WorldPointer() {
    RegisterTypes<Pickable>();
    // B has no collider. A click at its point hits the box three units above the origin, whose
    // provider passes the selection on to B.
    world = Spawn(R"({"children": {
      "Eye": {"tag": "MainCamera", "position": [0, 0, -9], "Camera": {}, "CameraSelectionDetector": {}},
      "A": {"BoxCollider": {}, "Pickable": {}},
      "B": {"Pickable": {}},
      "StandIn": {"position": [0, 3, 0], "BoxCollider": {}, "SelectionProvider": {"target": "B"}}}})");
    a = Child<Pickable>(world, "A");
    b = Child<Pickable>(world, "B");
    detector = Child<CameraSelectionDetector>(world, "Eye");
  }

  Ref<SceneObject> world;
  Ref<Pickable> a;
  Ref<Pickable> b;
  Ref<CameraSelectionDetector> detector;
};

TEST_F(WorldPointer, SelectingTellsBothSidesUnlessItIsLockedOrNoChange) {
  int changes = 0;
  OnSelectItemChanged().Add([&] { ++changes; });
  Select(a);
  Select(a);
  Select(b);
  SetLock(true);
  Select(a);
  // A hears plus and minus, B one plus. Selecting A twice and selecting under the lock add
  // nothing.
  EXPECT_EQ(a->heard + b->heard, "+-+");

  SetLock(false);
  DestroyImmediate(b);
  // Clearing the selection counts as the third change even though the selected object was
  // destroyed before.
  Select(nullptr);
  EXPECT_EQ(changes, 3);
}

TEST_F(WorldPointer, OnlyAClickSelects) {
  player.Drag(kOnA, kOnA + Vector2(8, 0));
  EXPECT_FALSE(CurrentSelected());
  // The limit now allows the 288 pixels between the two points, so what prevents a click is the
  // release over a different object.
  detector->dragLimit = 1000;
  player.Drag(kOnA, kOnB);
  EXPECT_FALSE(CurrentSelected());

  player.Click(kOnB);
  // By default a click on empty space keeps the selection.
  player.Click(kBlank);
  EXPECT_TRUE(IsSelected(b));
  detector->unselectOnClickLast = true;
  player.Click(kOnB);
  EXPECT_FALSE(CurrentSelected());

  detector->triggerType = CameraSelectionDetector::TriggerType::PointerDown;
  detector->unselectOnClickBlank = true;
  // With PointerDown the object is selected while the button is still held.
  player.Press(kOnA);
  EXPECT_TRUE(IsSelected(a));
  player.Release();
  player.Press(kBlank);
  EXPECT_FALSE(CurrentSelected());
}

TEST_F(WorldPointer, APressOnTheUiChangesNoSelection) {
  Spawn(R"({"rect": "fill", "Canvas": {}, "children": {"Cover": {"rect": "fill", "Image": {}}}})");
  // Without this a blank click would keep B anyway, and the test couldn't tell that the UI had
  // blocked it.
  detector->unselectOnClickBlank = true;
  Select(b);
  using enum CameraSelectionDetector::TriggerType;
  for (const auto trigger : {PointerUpAsButton, PointerDown}) {
    detector->triggerType = trigger;
    player.Click(kOnA);
    player.Click(kBlank);
    EXPECT_TRUE(IsSelected(b));
  }
}

TEST_F(WorldPointer, ASecondFingerCancelsTheTap) {
  using enum TouchPhase;
  SetRunningPlatform(Platform::Android);
  player.Send({Touch{1, Began, kOnA}});
  // The second finger comes and goes away from A, yet it spoils the first finger's tap, which ends
  // where it began.
  player.Send({Touch{2, Began, kBlank}, Touch{2, Ended, kBlank}});
  player.Send({Touch{1, Ended, kOnA}});
  EXPECT_FALSE(CurrentSelected());
  // A touch that begins and ends in the same batch still counts as a tap.
  player.Send({Touch{1, Began, kOnA}, Touch{1, Ended, kOnA}});
  EXPECT_TRUE(IsSelected(a));
}

TEST_F(WorldPointer, EachRelayRaisesItsOwnEvent) {
  using namespace EngineEventUtil;
  SceneObject& object = a->GetSceneObject();
  std::string heard;
  for (const int kind : {0, 1, 2, 3, 5, 6}) {
    // The kind is captured by value because each listener needs its own number after the loop has
    // moved on. The string must outlive the listeners that refer to it.
    AddListener(object, EngineEventType{kind}, [&heard, kind] { heard += std::to_string(kind); });
  }
  player.Press(kOnA);
  Step();
  player.Release();
  player.MoveTo(kBlank);
  // The order follows the pointer's actions, not the order in which the listeners were added.
  EXPECT_EQ(heard, "210653");

  RemoveAllListeners(object, EngineEventType::ColliderMouseEnter);
  RemoveAllEventHandlers(object);
  player.MoveTo(kOnA);
  EXPECT_EQ(heard, "210653");
  EXPECT_FALSE(GetHandler(object, EngineEventType::ColliderMouseDown));
  // The object has no renderer, so no handler is created and the result is empty; an undefined
  // type throws instead.
  EXPECT_FALSE(AddOrGetHandler(object, EngineEventType::RendererBecameVisible));
  EXPECT_THAT([&] { AddOrGetHandler(object, EngineEventType{9}); },
              ThrowsMessage<std::exception>("Invalid EngineEventType:9"));
}

TEST_F(WorldPointer, RenderersReportComingIntoSightAndLeavingIt) {
  const auto sprite = Spawn(R"({"SpriteRenderer": {"size": 1},
    "RendererBecameVisible": {"onBecameVisible": []}})");
  std::string heard;
  EngineEventUtil::AddListener(*sprite, EngineEventType::RendererBecameVisible,
                               [&] { heard += '+'; });
  EngineEventUtil::AddListener(*sprite, EngineEventType::RendererBecameInvisible,
                               [&] { heard += '-'; });
  Step(2);
  sprite->GetTransform().SetPosition({99, 0, 0});
  Step(2);
  EXPECT_EQ(heard, "+-");
}

struct Wheel final : InputDetectorBase {
  std::string AxisName() const override { return "Zoom"; }
  void OnInit() override {}
  void OnUpdate() override {
    ++updates;
    // Takes the pending turn and clears it, so one turn sets the value in a single update.
    if (turn) SetValue(*std::exchange(turn, {}));
  }

  std::optional<float> turn;
  int updates = 0;
};

TEST_F(UiFrameworkTest, AnAxisFollowsItsDetectorAndEndsWithItsProvider) {
  InputAxisProvider provider;
  std::vector<std::pair<float, float>> events;
  const AxisHandler record = [&](auto change) {
    events.emplace_back(change.current, change.delta);
  };
  // No detector provides the axis yet, so this listener isn't carried over to it, and the turn
  // below is recorded once instead of twice.
  AddListener(provider, "Zoom", record);
  const auto wheel = std::make_shared<Wheel>();
  provider.RegisterDetector(wheel);
  AddListener(provider, "Zoom", record);

  wheel->turn = 2;
  Step();
  // The event reports a delta of 0, while the axis itself gives 2 for that frame and returns to 0
  // in the next.
  EXPECT_THAT(events, ElementsAre(Pair(2, 0)));
  EXPECT_EQ(GetDelta(provider, "Zoom"), 2);
  Step();
  EXPECT_EQ(GetDelta(provider, "Zoom"), 0);

  provider.RemoveDetector(wheel);
  Step();
  // The third step no longer reaches the removed detector, but the axis keeps its last value.
  EXPECT_EQ(wheel->updates, 2);
  EXPECT_EQ(GetValue(provider, "Zoom"), 2);

  const std::weak_ptr axis = provider.GetAxis("Zoom");
  provider.Clear();
  Step();
  EXPECT_TRUE(axis.expired());
  // Asking for a missing axis yields a substitute instead of null, so callers can use the result
  // without a check.
  EXPECT_EQ(provider.GetAxis("Zoom")->Key(), "FakeAxis");
}

}  // namespace
}  // namespace BrumelToolkit
