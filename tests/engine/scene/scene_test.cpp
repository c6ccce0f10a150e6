/*
 * Checks which callbacks a component gets, in which order and how often, and how transforms, scene
 * loading and shutdown behave around them. A probe component adds each callback to a list held as
 * a service and then runs a hook, through which a test can destroy, reparent or throw in the
 * middle of a callback. Taking the list empties it, so an expectation sees just the calls since
 * the last taking.
 */
#include "engine/scene/scene.h"

#include "engine/core/application.h"
#include "engine/core/streams.h"
#include "tests/support/engine_test.h"
#include "tests/support/near.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Testing::Near;

/// The callbacks made so far, each after its object's name.
struct Calls : std::vector<std::string> {};

std::vector<std::string> TakeCalls() { return std::exchange(Service<Calls>(), {}); }

class Probe final : public Component {
 public:
  /// Runs inside every callback, with its name.
  std::function<void(const std::string&)> hook;

 private:
  // The call is listed before the hook runs, so it counts even if the hook throws. A hook may also
  // destroy this very object, so no member is touched after it.
  void Note(const std::string& call) {
    Service<Calls>().push_back(Name() + " " + call);
    if (hook) hook(call);
  }

  void OnWake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFixedUpdate() override { Note("fixed"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationPause(bool) override { Note("pause"); }
  void OnApplicationQuit() override { Note("quit"); }
};

Ref<Probe> AddProbe(const std::string& name, const Ref<Transform>& parent = {}) {
  return SceneObject::Create(name, parent)->AddComponent<Probe>();
}

using SceneTest = Testing::EngineTest;

TEST_F(SceneTest, CallbacksComeInTheFramesOrder) {
  const Ref<Probe> probe = AddProbe("a");
  const auto note = [](const char* call) { Service<Calls>().emplace_back(call); };
  const ScopedDisposable stream = EveryFrame([&] { note("stream"); });
  const ScopedDisposable draw = Every(Phase::Draw, [&] { note("draw"); });
  // Destruction waits for the end of the frame: the object still goes through a whole frame, from
  // its start to the draw, before it is disabled and destroyed.
  Destroy(probe->GetSceneObject());
  EXPECT_TRUE(probe);

  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("a wake", "a enable", "a start", "a fixed", "a update",
                                       "stream", "a late", "draw", "a disable", "a destroy"));
  EXPECT_FALSE(probe);
  EXPECT_THROW(probe->Enabled(), DeadReferenceError);
  Destroy(probe);
}

TEST_F(SceneTest, ComponentsWakeAndStartOnceHoweverOftenTheyAreSwitched) {
  const auto parent = SceneObject::Create("parent");
  parent->SetActive(false);
  const Ref<Probe> probe = AddProbe("a", parent->GetTransform());
  probe->SetEnabled(false);
  Step();
  parent->SetActive(true);
  Step();
  // A disabled component on an active object wakes, but is neither enabled nor started.
  EXPECT_THAT(TakeCalls(), ElementsAre("a wake"));

  probe->SetEnabled(true);
  Step();
  TakeCalls();
  parent->SetActive(false);
  probe->GetTransform().SetParent(nullptr);
  // A frame of zero seconds has no fixed update. Leaving the inactive parent enables the probe
  // again, without a second wake or start.
  runtime->Step(0);
  EXPECT_THAT(TakeCalls(), ElementsAre("a disable", "a enable", "a update", "a late"));
}

TEST_F(SceneTest, AnObjectCanBeDestroyedInsideAnyOfItsCallbacks) {
  for (const std::string when : {"start", "update", "disable", "enable", "destroy"}) {
    SCOPED_TRACE(when);
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    const Ref<Probe> probe = AddProbe("a", parent->GetTransform());
    const Ref<Probe> sibling = AddProbe("b", parent->GetTransform());
    probe->hook = [&](const std::string& call) {
      if (call == when) DestroyImmediate(parent);
    };
    Step();
    for (const bool active : {false, true}) {
      if (parent) parent->SetActive(active);
    }
    // In the "destroy" case nothing has gone yet. The callback then destroys the parent while one
    // of the parent's own children is being destroyed, and neither child may get its last callback
    // twice.
    if (probe) DestroyImmediate(probe->GetSceneObject());
    Step();

    EXPECT_FALSE(parent || probe || sibling);
    const auto calls = TakeCalls();
    EXPECT_EQ(std::ranges::count(calls, "a destroy"), 1);
    EXPECT_EQ(std::ranges::count(calls, "b destroy"), 1);
  }
}

TEST_F(SceneTest, AChildMovedAwayDuringDestructionSurvives) {
  const Ref<Probe> parent = AddProbe("parent");
  const Ref<Probe> child = AddProbe("child", parent->GetTransform());
  parent->hook = [&](const std::string& call) {
    // A parent's destroy callback runs before its children are destroyed, so a child can still
    // leave.
    if (call == "destroy") child->GetTransform().SetParent(nullptr);
  };
  DestroyImmediate(parent->GetSceneObject());
  EXPECT_TRUE(child->IsActiveAndEnabled());
}

TEST_F(SceneTest, AThrowingCallbackDoesNotStopTheFrame) {
  AddProbe("a")->hook = [](const std::string& call) {
    if (call == "update") throw std::runtime_error("broken");
  };
  AddProbe("b");
  Step();
  EXPECT_THAT(TakeCalls(), testing::IsSupersetOf({"b update", "a late", "b late"}));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("broken"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
  Transform& parent = SceneObject::Create("parent")->GetTransform();
  parent.SetPosition({10, 0, 0});
  parent.SetLocalEulerAngles({0, 0, 90});
  parent.SetLocalScale(Vector3(2));
  Transform& child = SceneObject::Create("child")->GetTransform();
  child.SetPosition({10, 4, 0});

  child.SetParent(parent);
  // The child is 4 above the parent in the world. Turned back by 90 degrees that is (4, 0, 0), and
  // divided by the parent's scale (2, 0, 0).
  EXPECT_TRUE(Near(child.LocalPosition(), {2, 0, 0}));
  EXPECT_TRUE(Near(child.Up(), kUp));
  EXPECT_TRUE(Near(child.LossyScale(), Vector3(1)));
  EXPECT_THROW(parent.SetParent(child), std::invalid_argument);

  parent.SetLocalScale(Vector3(0));
  EXPECT_TRUE(Near(child.Position(), {10, 0, 0}));
  // A scale of zero has no inverse, yet the result must not hold infinities or NaN.
  EXPECT_TRUE(IsFinite(child.InverseTransformPoint({1, 2, 3})));
  child.SetParent(nullptr, false);
  EXPECT_TRUE(Near(child.Position(), {2, 0, 0}));
}

TEST_F(SceneTest, RectanglesFollowTheirParent) {
  const auto page = Spawn(R"({"rect": {"size": [1000, 2000]}, "children": {
      "Panel": {"rect": {"anchor": "fill", "inset": [10, 20, 30, 40]}, "children": {
          "Close": {"rect": {"anchor": "top-right", "at": [-5, -5], "size": [100, 50]}}}}}})");
  const auto close = page->GetTransform().Find("Panel/Close").As<RectTransform>();
  // The page reaches 500 to the right and 1000 up. The panel's right edge is at 500 - 30 = 470 and
  // its top at 1000 - 20 = 980, so the bottom left of the button is at (470 - 5 - 100, 980 - 5 -
  // 50).
  EXPECT_TRUE(Near(close->WorldCorners()[0], {365, 925, 0}));

  page->GetComponent<RectTransform>()->SetSize({400, 400});
  EXPECT_TRUE(Near(close->WorldCorners()[2], {165, 175, 0}));
  close->SetPosition({1, 2, 3});
  EXPECT_TRUE(Near(close->Position(), {1, 2, 3}));
}

TEST_F(SceneTest, LoadingASceneReplacesAllThatIsNotKept) {
  AddAsset("Scenes/Next.json", R"({"children": {"First": {"children": {"Inner": {}}}}})");
  const auto old = SceneObject::Create("old");
  const auto kept = SceneObject::Create("kept");
  kept->KeepAcrossScenes();

  Scene::Instance().Load("Next");
  // Loading is only asked for here; the old objects go in the next frame.
  EXPECT_TRUE(old);
  Step();
  EXPECT_FALSE(old);
  EXPECT_THAT(Scene::Instance().Roots(), ElementsAre(kept, Scene::Instance().Find("First")));
  EXPECT_TRUE(Scene::Instance().Find("First/Inner"));
  EXPECT_THROW(Scene::Instance().Load("../Next"), std::invalid_argument);
}

TEST_F(SceneTest, ShutdownAnnouncesTheQuitBeforeItDestroys) {
  // A local list, as it is read after the runtime has ended. Wake and enable are missing from it
  // because they ran inside `AddProbe`, before the hook was set, and start because no frame is
  // run.
  std::vector<std::string> calls;
  AddProbe("a")->hook = [&](const std::string& call) { calls.push_back(call); };
  Application::Instance().NotifyPause(true);
  runtime.reset();
  EXPECT_THAT(calls, ElementsAre("pause", "quit", "disable", "destroy"));
}

}  // namespace
}  // namespace Engine
