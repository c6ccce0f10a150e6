/*
 * Tests the links that connect components in a layout to a view's model by name. A link finds its
 * model through a template provider, waits until that model is active, binds its target and then
 * takes part in the model's synchronisation. The first tests open and close a whole form and check
 * that neither view nor model outlives it; the others spawn single links with faulty or unusual
 * settings and compare the logged errors. Frames must be stepped after spawning, because links do
 * their work over the following frames.
 */
#include "engine/reflect/type_builder.h"
#include "engine/ui/canvas.h"
#include "tests/support/allocations.h"
#include "tests/toolkit/ui/ui_test.h"
#include "toolkit/ui/binding/observable_lists.h"
#include "toolkit/ui/links/component_links.h"
#include "toolkit/ui/links/template_provider.h"
#include "toolkit/ui/views/bound_view.h"
#include "toolkit/ui/views/ui_extensions.h"
#include "toolkit/ui/wrappers/bar_wrappers.h"
#include "toolkit/ui/wrappers/state_wrappers.h"
#include "toolkit/ui/wrappers/text_wrappers.h"

namespace BrumelToolkit::ObservableTemplates::Components {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using namespace UI;

// The values are single bits, which suits the bit comparison that hides and shows an object below.
enum class Mood { Calm = 1, Wild = 4 };

struct FormModel final : ObservableTemplate {
  static void Describe(TypeBuilder<FormModel>& type) {
    type.Base<ObservableTemplate>()
        .RuntimeField("price", &FormModel::price)
        .RuntimeField("name", &FormModel::name)
        .RuntimeField("volume", &FormModel::volume)
        .RuntimeField("music", &FormModel::music)
        .RuntimeField("mood", &FormModel::mood)
        .RuntimeField("scores", &FormModel::scores);
  }

  ObservableValue<float> price{3.14159F};
  // Long enough that copying it needs heap memory, which the allocation count below relies on.
  ObservableValue<std::string> name{"A name too long for a short string"};
  ObservableValue<float> volume{0.25F};
  ObservableValue<bool> music{true};
  ObservableEnum<Mood> mood{Mood::Calm};
  ObservableValueList<int> scores{2};
};

// Creates its model before opening, so the links in the layout find one when they look it up at
// the root.
struct Form final : BoundView<FormModel> {
  void OnBeforeOpen() override { CreateTemplate(); }
};

// Only Price has no mode and so stays one-way; the other three links are TwoWay. The target names
// a component on the link's own object, and the provider path leads to the root that holds the
// form.
constexpr std::string_view kForm = R"({
  "rect": "fill", "Form": {}, "CanvasGroup": {}, "Animation_Fade": {"canvasGroup": "."},
  "children": {
    "Price": {"rect": "top-left", "Text": {}, "FormatterProvider": {"type": "Float", "formatter": "F1"},
      "ComponentLink": {"templateProvider": "/", "target": ":Text", "bindValueName": "price",
                        "argProvider": ".", "bindingFlag": ["OnStart", "OnStartCycleCheck"]}},
    "Name": {"rect": "top", "Image": {}, "InputField": {"label": "Label"},
      "ComponentLink": {"templateProvider": "/", "target": ":InputField", "bindValueName": "name",
                        "mode": "TwoWay"},
      "children": {"Label": {"rect": "fill", "Text": {}}}},
    "Volume": {"rect": "center", "Image": {}, "Slider": {},
      "ComponentLink": {"templateProvider": "/", "target": ":Slider", "bindValueName": "volume",
                        "mode": "TwoWay"}},
    "Music": {"rect": "bottom", "Image": {}, "Toggle": {},
      "ComponentLink": {"templateProvider": "/", "target": ":Toggle", "bindValueName": "music",
                        "useWrapper": true, "wrapperName": "ToggleWrapper", "mode": "TwoWay"}},
    "Close": {"rect": "top-right", "Image": {}, "Button": {"onClick": "OnBtnCloseClick"}}
  }})";

class Links : public UiFrameworkTest {
 protected:
  Links() {
    RegisterTypes<Form, FormModel>();
    AddAsset("Form.json", kForm);
  }

  /// A provider of `model`, with a text and a link that has the given further fields.
  Ref<SceneObject> SpawnLink(const std::string& link, const std::string& fields) {
    // Both arguments are pasted into the JSON as they are, so fields must be a list of members
    // without the surrounding braces.
    const auto object = Spawn(R"({"rect": "fill", "TemplateProvider": {}, "Text": {}, ")" + link +
                              R"(": {"templateProvider": ".", )" + fields + "}}");
    object->GetComponent<TemplateProvider>()->SetTemplate(model);
    return object;
  }

  // Must stay above group, whose initialiser uses it: members are initialised in the order of
  // their declaration.
  Ref<SceneObject> canvas = Spawn(R"({"rect": "fill", "Canvas": {}})");
  Ref<UiGroup> group = AsUiGroup(canvas->GetTransform());
  std::shared_ptr<FormModel> model = std::make_shared<FormModel>();
};

TEST_F(Links, AViewOpensBindsBothWaysAndClosesWithoutATrace) {
  const Ref<Form> view = Await(group->Open<Form>("Form"));
  const Ref<SceneObject> form = view->GetSceneObject();
  // From here on the fixture's model is the one the view created, so the test can still inspect it
  // after the view is gone.
  model = view->Template();
  EXPECT_EQ(form->GetComponent<CanvasGroup>()->alpha, 1);
  EXPECT_EQ(Child<Text>(form, "Price")->text, "3.1");
  EXPECT_EQ(Child<InputField>(form, "Name")->GetText(), model->name.Value());
  EXPECT_TRUE(Child<Toggle>(form, "Music")->IsOn());
  EXPECT_FALSE(Child<ComponentLink>(form, "Music")->IsCycleChecking());

  // A pass without changes must not allocate, not even to compare the long name. The changed name
  // that follows does allocate, which also proves that the counter is working.
  EXPECT_EQ(Testing::CountAllocations([&] { model->Sync(); }), 0U);
  model->name.SetValue("Another name, and a far longer one than the first was");
  EXPECT_GT(Testing::CountAllocations([&] { model->Sync(); }), 0U);

  model->name.SetValue("");
  // The slider limits 2 to 1, and because the link is two-way the model ends up with 1 as well.
  model->volume.SetValue(2);
  // An edit on a one-way target stays there, and the price in the model remains 3.14159.
  Child<Text>(form, "Price")->text = "edited";
  Step();
  EXPECT_EQ(model->volume.Value(), 1) << "what the slider made of it comes back";
  EXPECT_EQ(model->price.Value(), 3.14159F);

  player.Click("Name");
  player.Type("Kelp");
  // A click in the middle of the slider sets it to about half; the tolerance allows for the size
  // of its parts.
  player.Click("Volume");
  player.Click("Music");
  Step();
  EXPECT_EQ(model->name.Value(), "Kelp");
  EXPECT_NEAR(model->volume.Value(), 0.5F, 0.02F);
  EXPECT_FALSE(model->music.Value());

  // Held weakly, so that the test doesn't itself keep alive the view whose release it checks.
  const std::weak_ptr<Form> memory = Pin(view);
  player.Click("Close");
  StepSeconds(0.3F);
  EXPECT_FALSE(model->Active());
  EXPECT_TRUE(memory.expired());
  // The test's own pointer is the last one, so no link or watcher still holds the model.
  EXPECT_EQ(model.use_count(), 1);
  EXPECT_EQ(canvas->GetTransform().ChildCount(), 0);
}

TEST_F(Links, AViewThatIsClosedWhileItOpensLeavesNothingBehind) {
  const Task<Ref<Form>> opening = group->Open<Form>("Form");
  // The form exists in the group before its opening task has finished, and this is the moment the
  // test needs.
  ASSERT_TRUE(StepUntil([&] { return group->Exists<Form>(); }));
  const Ref<Form> view = group->Find<Form>();
  EXPECT_EQ(Child<Text>(view->GetSceneObject(), "Price")->text, "3.1")
      << "before it is first drawn";
  const std::weak_ptr<Form> memory = Pin(view);
  const std::weak_ptr<FormModel> itsModel = view->Template();

  // Closing wins over the opening that is still under way: that task ends as cancelled instead of
  // staying unfinished.
  Await(Close(view));
  Step();
  EXPECT_TRUE(opening.IsCancelled());
  EXPECT_TRUE(memory.expired());
  EXPECT_TRUE(itsModel.expired());
  EXPECT_EQ(canvas->GetTransform().ChildCount(), 0);
}

TEST_F(Links, ALinkWaitsForAnActiveModelAndABadOneFailsOnce) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("bindValueName": "cost")", "There is no such value names (cost)"},
      {R"("bindValueName": "scores")", "Invalid Observable value"},
      {R"("bindValueName": "music")", "TextWrapper) is not defined IValueTracker<bool>"},
      {R"("useWrapper": true, "wrapperName": "Foil")", "Not found wrapper by name(Foil)"},
      {R"("useWrapper": true, "wrapperName": "SliderWrapper")", "No constructor"},
  };
  for (const auto& [fields, error] : cases) {
    // Makes the model inactive, so the faulty link has to wait and the first two steps log
    // nothing.
    model->Dispose();
    const auto object = SpawnLink("ComponentLink", std::string(R"("target": ":Text", )") + fields);
    Step(2);
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
    WatchOnEveryUpdate(*model);
    // Three steps but one error: a link that fails marks itself invalid and doesn't try again.
    Step(3);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(error)));
    EXPECT_TRUE(object->GetComponent<ComponentLink>()->Invalid());
  }

  SpawnLink("ComponentLink", R"("target": ":TemplateProvider")");
  Spawn(R"({"ComponentLink": [{}, {"target": "."}]})");
  Step(2);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("The template provider of link("),
                                            HasSubstr("Not found valid tracker for ")));
}

TEST_F(Links, AnObjectThatItsTrackerHidComesBack) {
  // With the Custom flag the link doesn't bind on its own, not even to an active model; it waits
  // for TryBind.
  const auto object =
      SpawnLink("ComponentLink", R"("bindValueName": "mood", "bindingFlag": "Custom")");
  const auto link = object->GetComponent<ComponentLink>();
  // The target sits on an object of its own, so hiding it leaves the link's object active. Calm is
  // 1 and shares no bit with 6, which hides the target; Wild is 4, and 6 contains that bit, which
  // shows it again.
  link->target =
      Spawn(R"({"SceneObjectActiveBitCompare": {"compareTo": 6}})")->Components()[1].get();
  WatchOnEveryUpdate(*model);
  Step();
  EXPECT_FALSE(link->IsBound());

  link->TryBind();
  EXPECT_FALSE(link->target->GetSceneObject().ActiveSelf());
  model->mood.SetEnumValue(Mood::Wild);
  Step();
  EXPECT_TRUE(link->target->GetSceneObject().ActiveSelf());
}

TEST_F(Links, AGroupBindsPairsUpToTheFirstGapOrEnd) {
  WatchOnEveryUpdate(*model);
  const auto labels = Spawn(R"({"rect": "fill", "Text": [{}, {}, {}]})")->GetComponents<Text>();
  const auto bind = [&](std::vector<Ref<Component>> targets) {
    // Links from earlier calls remain, but they write only when a value changes. After this reset
    // the labels therefore show just what the new link wrote.
    for (const auto& label : labels) label->text = "-";
    // The targets are assigned before the next step, in time for the link's first attempt to bind.
    SpawnLink("ComponentGroupLink", R"("bindValueName": "scores")")
        ->GetComponent<ComponentGroupLink>()
        ->targets = std::move(targets);
    Step(2);
    return labels[0]->text + labels[1]->text + labels[2]->text;
  };
  model->scores[1]->SetValue(7);
  // Two scores for three labels: the first gets 0, the second 7, and the third keeps its dash.
  EXPECT_EQ(bind({labels[0], labels[1], labels[2]}), "07-");
  // The null entry ends the pairing; the score 7 isn't moved on to the next label.
  EXPECT_EQ(bind({labels[0], nullptr, labels[2]}), "0--");

  SpawnLink("ComponentGroupLink", R"("bindValueName": "price")");
  SpawnLink("ComponentGroupLink", R"("bindValueName": "none")");
  Step(2);
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(HasSubstr("Type mismatch"), StartsWith("Operation execute error: ")));
}

TEST_F(Links, ATriggerFiresOnceItsModelIsActive) {
  const auto object = SpawnLink("ComponentLink", R"("bindValueName": "")");
  int fired = 0;
  TemplateReadyTrigger::ListenOn(*object, [&] { ++fired; });
  Spawn(R"({"TemplateReadyTrigger": [{}, {"templateProvider": "."}]})");
  Step(2);
  EXPECT_EQ(fired, 0);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(EndsWith("is not assignment"), EndsWith("'Template'")));

  WatchOnEveryUpdate(*model);
  Step(2);
  // A listener that comes after the event is called at once, which adds 10 to the 1 from the
  // first.
  TemplateReadyTrigger::ListenOn(*object, [&] { fired += 10; });
  EXPECT_EQ(fired, 11);
}

TEST_F(Links, ResetFindsTheProviderBelowTheRootAndTheLastTrackableComponent) {
  const auto top = Spawn(R"({"rect": "fill", "TemplateProvider": {},
    "children": {"Row": {"rect": "fill", "Text": {}, "Slider": {}, "Image": {}, "ComponentLink": {}}}})");
  const auto link = Child<ComponentLink>(top, "Row");
  link->Reset();
  // The image comes later but can't be tracked, so the choice falls on the slider.
  EXPECT_EQ(link->target, Child<Slider>(top, "Row"));
  // The only provider sits on a root object and is ignored there. Once its object has the canvas
  // as parent, the same search finds it.
  EXPECT_FALSE(link->templateProvider);
  top->GetTransform().SetParent(canvas->GetTransform());
  link->Reset();
  EXPECT_EQ(link->templateProvider, top);
}

}  // namespace
}  // namespace BrumelToolkit::ObservableTemplates::Components
