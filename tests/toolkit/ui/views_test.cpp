#include "engine/reflect/type_builder.h"
#include "tests/support/near.h"
#include "tests/toolkit/ui/ui_test.h"
#include "toolkit/ui/animation/jelly.h"
#include "toolkit/ui/bars/ui_bar.h"
#include "toolkit/ui/views/canvas_root.h"

namespace BrumelToolkit::UI {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::Near;
using testing::SizeIs;
using testing::StartsWith;
using testing::ThrowsMessage;

struct Probe final : UiViewBase, CompletableWith<int>, IUiViewInitialization<int> {
  static void Describe(TypeBuilder<Probe>& type) {
    type.Base<UiViewBase>().Attribute(AssetManagement::AssetPathAttribute("Probe"));
  }

  void Initialize(int arg) override { Note("init " + std::to_string(arg)); }
  int Priority() const override { return priority; }
  void OnBeforeOpen() override {
    Note("open");
    DisposeOnClose(Disposable([this] { Note("disposed"); }));
  }
  void OnAfterClose() override { Note("closed"); }
  Task<> OnClose(CancellationToken ct) override {
    if (failsToClose) throw std::runtime_error("stuck");
    return UiViewBase::OnClose(ct);
  }
  void Note(std::string step) { steps.push_back(std::move(step)); }

  int priority = 100;
  bool failsToClose = false;
  std::vector<std::string> steps;
};

class Views : public UiFrameworkTest {
 protected:
  Views() {
    RegisterTypes<Probe>();
    AddAsset("Probe.json", R"({"rect": "fill", "Probe": {"allowCustomAnimations": false}})");
    AddAsset("Plain.json", R"({"rect": "fill"})");
  }

  Ref<Probe> Open() { return Await(group->Open<Probe>()); }

  /// The priority has to come from the template, since a view is placed before its initialiser.
  Ref<Probe> OpenWithPriority(int priority) {
    UiLoader::LoadFunction() = [priority](std::string path, CancellationToken) {
      const Ref<Probe> view = AssetManagement::Asset::Instantiate<Probe>(path);
      view->priority = priority;
      const TaskSource<UiLoader::ViewPtr> loaded;
      loaded.SetResult(Pin(view));
      return loaded.GetTask();
    };
    return Open();
  }

  /// Starts to open a view of `json`, and returns when its open step has begun.
  Ref<Probe> StartOpening(std::string_view json) {
    AddAsset("Animated.json", json);
    opening = group->Open<Probe>("Animated");
    EXPECT_TRUE(StepUntil([&] { return group->Exists<Probe>(); }));
    return group->Find<Probe>();
  }

  Ref<SceneObject> scene = Spawn(R"({
    "CanvasRoot": {"canvases": ["Overlay", "Second"], "fallback": "Second"},
    "children": {"Overlay": {"rect": "fill", "Canvas": {}}, "Second": {"rect": "fill", "Canvas": {}}}
  })");
  Ref<CanvasRoot> root = scene->GetComponent<CanvasRoot>();
  Ref<UiGroup> group = (*root)[RenderMode::ScreenSpaceOverlay];
  std::optional<Task<Ref<Probe>>> opening;
};

TEST_F(Views, AViewGoesThroughItsStepsInOrder) {
  const auto note = [this](const char* step) {
    return [this, step] { group->Find<Probe>()->Note(step); };
  };
  const Ref<Probe> view = Await(group->Open<Probe, int>(
      7, {note("before open"), note("after open"), note("before close"), note("after close")}));
  const auto pinned = Pin(view);
  EXPECT_TRUE(view->Status().IsOpened());
  EXPECT_EQ(view->Owner(), group);

  const Task<> closing = Close(view);
  OnAfterClose(view, note("late listener"));
  EXPECT_TRUE(view->Status().IsClosing());
  EXPECT_TRUE(Close(view).IsDone());
  EXPECT_FALSE(view->GetCancellationToken().IsCancelled());
  Await(closing);

  EXPECT_THAT(pinned->steps,
              ElementsAre("init 7", "before open", "open", "after open", "before close", "closed",
                          "disposed", "after close", "late listener"));
  EXPECT_FALSE(view);
  EXPECT_EQ(pinned->Status(), UiViewStatus::Destroyed);
  EXPECT_TRUE(pinned->GetCancellationToken().IsCancelled());
  EXPECT_EQ(group->Count(), 0);
  Await(Close(view));
  bool disposed = false;
  pinned->DisposeOnClose(Disposable([&] { disposed = true; }));
  EXPECT_TRUE(disposed) << "once closed, at once";
}

TEST_F(Views, PrioritiesDecideThePlaceAndTheOrderOfLookups) {
  const auto toast = OpenWithPriority(50);
  const auto page = OpenWithPriority(100);
  EXPECT_EQ(page->GetTransform().SiblingIndex(), 0);
  EXPECT_EQ(group->Find<Probe>(), toast);
  Await(group->CloseAll());

  const auto a = OpenWithPriority(100);
  const auto t = OpenWithPriority(50);
  EXPECT_EQ(t->GetTransform().SiblingIndex(), 1);
  const auto b = OpenWithPriority(100);
  EXPECT_EQ(b->GetTransform().SiblingIndex(), 0);
  EXPECT_EQ(a->GetTransform().SiblingIndex(), 1);
  EXPECT_EQ(group->Find<Probe>(), b);
}

TEST_F(Views, AnOpenThatFailsSaysWhy) {
  EXPECT_FALSE(Await(group->Open<GenericView>("Probe")));
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("The ui instance (Probe) cannot convert to GenericView"));
  EXPECT_ANY_THROW(Await(group->Open<GenericView>()));
  EXPECT_ANY_THROW(Await(group->Open("Missing")));
  EXPECT_EQ(group->Count(), 0);

  EXPECT_THAT(
      [&] { Await(group->Open<float>("Probe", 1)); },
      ThrowsMessage<std::exception>("Target (Probe) is not implement IUiViewInitialization"));
  const auto left = group->Find<Probe>();
  EXPECT_TRUE(left->Status().IsDefault());
  EXPECT_THROW(Await(Close(left)), std::logic_error);
  Await(group->Close(left));
  EXPECT_FALSE(left);
}

TEST_F(Views, AFailedCloseIsLoggedAndStillEndsTheView) {
  Open();
  const auto stuck = Pin(Open());
  stuck->failsToClose = true;
  Open();
  Await(group->CloseAll<Probe>());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("stuck")));
  EXPECT_EQ(group->GetTransform().ChildCount(), 0);
  EXPECT_THAT(stuck->steps, ElementsAre("open", "disposed"));
  EXPECT_TRUE(stuck->GetCancellationToken().IsCancelled());
}

TEST_F(Views, CloseAllSparesAViewThatTookOverAPooledEntryAndAgent) {
  StartOpening(
      R"({"rect": "fill", "Probe": {}, "Animation_Scale": {"frame": ".", "scaleOutTime": 1}})");
  const auto agent = Await(group->Open("Plain"));
  EXPECT_THAT(agent->ToString(), StartsWith("[Agent] Plain"));

  const Task<> closing = group->CloseAll();
  group->Destroy(agent);
  EXPECT_FALSE(agent->Owner());
  EXPECT_EQ(Await(group->Open("Plain")), agent);
  ASSERT_FALSE(closing.IsDone());
  Await(closing);
  Step(2);
  EXPECT_EQ(group->Count(), 1);

  const Disposable closer = GetCloseDisposeHandler(agent);
  closer.Dispose();
  Step(2);
  closer.Dispose();
  EXPECT_EQ(group->GetTransform().ChildCount(), 0);
}

TEST_F(Views, AnAgentTakesItsStatusAtOnceAndGoesBackToItsPoolEmpty) {
  UiLoader::LoadFunction() = nullptr;
  UiLoader::DestroyMethod() = nullptr;
  UiLoader::SetDefaultLoader();
  UiLoader::SetDefaultDestroy();
  const Task<Ref<IUiView>> opening = group->Open("Plain");
  ASSERT_TRUE(StepUntil([&] { return group->Count() == 1; }));
  const Ref<IUiView> agent = group->Find([](IUiView&) { return true; });
  const IUiView* const pooled = agent.Get();
  EXPECT_TRUE(agent->Status().IsOpened());
  EXPECT_FALSE(opening.IsDone());
  Await(opening);

  const Task<> closing = group->Close(agent);
  EXPECT_TRUE(pooled->Status().IsClosed());
  Await(closing);
  EXPECT_FALSE(pooled->GetRectTransform());
  EXPECT_FALSE(pooled->Owner());
  EXPECT_TRUE(pooled->Status().IsClosed());
  EXPECT_EQ(Await(group->Open("Plain")).Get(), pooled);
}

TEST_F(Views, WithoutAnAnimationAnAnimatedViewOpensInTheSameFrame) {
  const auto view = Spawn(R"({"rect": "fill", "Probe": {}})")->GetComponent<Probe>();
  EXPECT_TRUE(view->SetViewOpen(group, {}).IsDone());
  EXPECT_TRUE(view->Status().IsOpened());
}

TEST_F(Views, AnOpenThatEndsDuringTheCloseLeavesTheStatusAlone) {
  const auto view = StartOpening(
      R"({"rect": "fill", "Probe": {}, "Animation_Scale": {"frame": ".", "scaleOutTime": 1}})");
  const Task<> closing = Close(view);
  Await(*opening);
  EXPECT_TRUE(view->Status().IsClosing());
  Await(closing);
}

TEST_F(Views, AViewThatIsDestroyedFromOutsideLeavesItsGroupQuietly) {
  const auto view =
      StartOpening(R"({"rect": "fill", "Probe": {}, "Animation_Scale": {"frame": "."}})");
  const auto pinned = Pin(view);
  const Task<> closing = Close(view);
  const Task<int> waiting = WaitCompleteThenClose(view);
  DestroyImmediate(view->GetSceneObject());
  Step();
  EXPECT_TRUE(closing.IsDone());
  EXPECT_TRUE(opening->IsCancelled());
  EXPECT_TRUE(waiting.IsCancelled());
  EXPECT_EQ(pinned->Status(), UiViewStatus::Destroyed);
  EXPECT_EQ(group->Count(), 0);
}

TEST_F(Views, TheOpenersTokenReachesTheViewAfterItHasOpened) {
  const CancellationSource source;
  const auto view = Await(group->Open<Probe>({}, {}, source.Token()));
  source.Cancel();
  EXPECT_TRUE(view->GetCancellationToken().IsCancelled());
  EXPECT_TRUE(view->Status().IsOpened());
}

TEST_F(Views, TheResultOutlivesAViewThatClosesItself) {
  const auto view = Open();
  const Task<int> result = WaitCompleteThenClose(view);
  Step(3);
  EXPECT_FALSE(result.IsDone());
  view->Complete(42);
  group->Destroy(view);
  EXPECT_EQ(Await(result), 42);
}

TEST_F(Views, ACancelledWaitClosesItsViewAndAWaitOnAGoneViewIsCancelled) {
  const CancellationSource source;
  const auto view = Open();
  const Task<int> waiting = WaitCompleteThenClose(view, {}, source.Token());
  Step();
  source.Cancel();
  Step(3);
  EXPECT_TRUE(waiting.IsCancelled());
  EXPECT_FALSE(view);
  EXPECT_EQ(group->Count(), 0);

  const Task<int> late = WaitCompleteThenClose(view);
  Step();
  EXPECT_TRUE(late.IsCancelled());
}

TEST_F(Views, AButtonCompletesAViewAndTheWaiterClosesIt) {
  AddAsset("Dialog.json", R"({"rect": "fill", "GenericViewCompleteAble": {}, "Image": {},
                              "Button": {"onClick": "OnBtnCompleteClick"}})");
  const auto dialog = Await(group->Open<GenericViewCompleteAble>("Dialog"));
  bool wasOpen = false;
  const Task<> done = WaitCompleteThenClose(dialog, [&] { wasOpen = dialog->Status().IsOpened(); });
  player.Click("Dialog");
  Await(done);
  EXPECT_TRUE(wasOpen);
  EXPECT_EQ(group->Count(), 0);
}

TEST_F(Views, AWindowScalesAndFadesTogetherWithItsOtherObjects) {
  const auto view = StartOpening(R"({
    "rect": "fill", "Probe": {"animationObjects": [null, ".", "Shade"]}, "CanvasGroup": {},
    "Animation_Window": {"frame": ".", "canvasGroup": "."},
    "children": {"Shade": {"rect": "fill", "CanvasGroup": {"alpha": 0.5},
                           "Animation_Fade": {"canvasGroup": ".", "fadeInTime": 0}}}
  })");
  EXPECT_THAT(log.TakeWarnings(), ElementsAre("Animation objects of Animated has null value."));
  EXPECT_THAT(view->GetAnimationObjects(), SizeIs(2));
  const auto fade = view->GetComponent<CanvasGroup>();
  const auto shade = Child<CanvasGroup>(view->GetSceneObject(), "Shade");
  EXPECT_LT(fade->alpha, 0.3F);
  Step(4);
  EXPECT_GT(view->GetTransform().LocalScale().x, 1);
  EXPECT_TRUE(view->Status().IsOpening());
  Await(*opening);
  EXPECT_EQ(fade->alpha, 1);
  EXPECT_EQ(shade->alpha, 0.5F);

  EXPECT_TRUE(view->DoAnimation("Exit", {}).IsDone());
  Await(view->DoAnimation("exit", {}));
  EXPECT_TRUE(Near(view->GetTransform().LocalScale(), Vector3(0.5F)));
  EXPECT_EQ(fade->alpha + shade->alpha, 0);
}

TEST_F(Views, CanvasesAreFoundByModeOrNameAndFallBack) {
  EXPECT_EQ(group->Name(), "Overlay");
  EXPECT_EQ((*root)["Overlay"], group);
  EXPECT_EQ((*root)[RenderMode::WorldSpace]->Name(), "Second");
  EXPECT_FALSE(root->GetUiGroup("Third", false));
  Step();
  EXPECT_TRUE(Near(root->ScreenToCanvasPoint("Overlay", {100, 200}), {200, 400, 0}));

  Spawn(R"({"tag": "MainCamera", "Camera": {}})");
  EXPECT_TRUE(Near(root->WorldToCanvasPoint(RenderMode::ScreenSpaceOverlay, {0, 5, 9}),
                   {540, 1920, 0}, 0.01F));
  root->fallback = nullptr;
  EXPECT_THROW(root->ScreenToCanvasPoint("Third", {}), DeadReferenceError);
}

TEST_F(Views, BarsSlideTogetherOrByKeyAndANewSlideStopsTheOld) {
  const auto bars = Spawn(R"({
    "rect": "fill", "UiBarGroup": {"bars": ["A", "B"]},
    "children": {
      "A": {"rect": "top", "UiBar": {"key": "top", "hideAnchoredPosition": [0, 100]}},
      "B": {"rect": "top", "UiBar": {"key": "top", "hideAnchoredPosition": [0, 50]}}
    }})")
                        ->GetComponent<Bar::UiBarGroup>();
  const auto height = [&](int bar) {
    return bars->bars[bar]->GetRectTransform()->AnchoredPosition().y;
  };
  EXPECT_TRUE(bars->Show("side").IsDone());

  const Task<> hiding = bars->Hide();
  Step(5);
  EXPECT_LT(height(0), 0);
  Await(bars->Show("top"));
  EXPECT_TRUE(hiding.IsDone());
  EXPECT_EQ(height(0), 0);
  EXPECT_EQ(height(1), 50);
  bars->SetToHide();
  EXPECT_EQ(height(0), 100);
}

TEST(UiCallback, AppendsOrReplaces) {
  UiCallback callback = UiCallback::AfterOpen([] {});
  EXPECT_THAT(callback.OnAfterOpen([] {}).onAfterOpen, SizeIs(2));
  EXPECT_THAT(callback.OnAfterOpen([] {}, true).onAfterOpen, SizeIs(1));
  EXPECT_THAT(callback.onBeforeOpen, IsEmpty());
}

}  // namespace
}  // namespace BrumelToolkit::UI
