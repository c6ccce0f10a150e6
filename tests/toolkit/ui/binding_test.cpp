/*
 * Drives data binding between observable models and the components that display them. A test binds
 * trackers by field name or through attributes, edits either side, starts a watcher on the model
 * and steps frames so that it synchronises; the positions and texts left afterwards show which way
 * values moved. Watching is what starts synchronisation, so edits made before it are all seen by
 * the same pass. The later tests cover observable values, their lists and format strings without a
 * scene.
 */
#include "engine/reflect/type_builder.h"
#include "tests/toolkit/ui/ui_test.h"
#include "toolkit/ui/binding/dynamic_binder.h"
#include "toolkit/ui/binding/extensions.h"
#include "toolkit/ui/binding/format.h"
#include "toolkit/ui/binding/observable_lists.h"
#include "toolkit/ui/binding/tracker_component.h"
#include "toolkit/ui/wrappers/bar_wrappers.h"
#include "toolkit/ui/wrappers/state_wrappers.h"
#include "toolkit/ui/wrappers/text_wrappers.h"

namespace BrumelToolkit::ObservableTemplates {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

// A tracker without visuals. Tests move position by hand to play the user, and writes counts how
// often the binding pushed a value in.
struct Dial final : TrackerComponent<int> {
  TrackMode GetTrackMode() const override { return mode; }
  void Show(const int& value) override {
    position = value;
    ++writes;
  }
  void Read(int& value) const override { value = position; }

  TrackMode mode = TrackMode::ObservedToTracker;
  int position = 0;
  int writes = 0;
};

struct RowModel final : ObservableTemplate {
  static void Describe(TypeBuilder<RowModel>& type) {
    type.Base<ObservableTemplate>().RuntimeField("count", &RowModel::count);
  }

  ObservableValue<int> count{5};
};

struct PageModel final : ObservableTemplate {
  static void Describe(TypeBuilder<PageModel>& type) {
    type.Base<ObservableTemplate>();
    type.RuntimeField("count", &PageModel::count).Public();
    type.RuntimeField("spare", &PageModel::spare).Public();
    type.RuntimeField("share", &PageModel::share).RuntimeField("shown", &PageModel::shown);
    type.RuntimeField("header", &PageModel::header).RuntimeField("rows", &PageModel::rows);
  }

  ObservableValue<int> count{5};
  // Held by pointer, unlike count, so a test can empty the member and see whether the model still
  // knows the element.
  std::shared_ptr<IObservableElement<int>> spare = std::make_shared<ObservableValue<int>>();
  ObservableValue<float> share{0.5F};
  ObservableValue<bool> shown;
  RowModel header;
  // Two rows against three on the page, which leaves the last one without a model.
  ObservableTemplateList<RowModel> rows{2};
};

struct Row final : Component {
  static void Describe(TypeBuilder<Row>& type) {
    type.Base<Component>().Attribute(TrackTemplateAttribute());
    // The name is resolved against the row's own model, not against that of the page.
    type.Field("label", &Row::label).With(TrackValueAttribute("count"));
  }

  Ref<Text> label;
};

struct Page final : Component {
  static void Describe(TypeBuilder<Page>& type) {
    type.Base<Component>();
    // The leading parts of the dotted name don't matter here: the dial ends up following the
    // model's count.
    type.Field("dial", &Page::dial).Public().With(TrackValueAttribute("Page.Model.count"));
    type.Field("slider", &Page::slider).With(TrackValueAttribute("share"));
    // An attribute added through the type builder belongs to the field described just before it,
    // so this one makes the slider two-way and leaves the label alone. The order of these lines is
    // therefore significant.
    type.With(TrackModeAttribute(TrackMode::TwoWay));
    type.Field("label", &Page::label).With(TrackValueAttribute("share"));
    type.With(FeedArgAttribute("fmt_float(F3)"));
    type.Field("badge", &Page::badge).With(TrackValueAttribute("shown"));
    type.With(UseWrapperAttribute(TypeOf<Wrappers::SceneObjectActiveWrapper>()));
    type.With(TrackModeAttribute(TrackMode::TwoWay));
    type.Field("header", &Page::header).With(TrackTemplateAttribute("header"));
    type.Field("rows", &Page::rows).With(TrackListAttribute("rows"));
  }

  Ref<Dial> dial;
  Ref<Slider> slider;
  Ref<Text> label;
  Ref<SceneObject> badge;
  Ref<Row> header;
  std::vector<Ref<Row>> rows;
};

// Describes one image member under four names, each with an attribute that can't be satisfied: no
// tracker fits, the value doesn't exist, the member is no list, or the value is no model.
struct Faulty {
  static void Describe(TypeBuilder<Faulty>& type) {
    type.Field("image", &Faulty::image).With(TrackValueAttribute("count"));
    type.Field("lost", &Faulty::image).With(TrackValueAttribute("gone"));
    type.Field("single", &Faulty::image).With(TrackListAttribute("rows"));
    type.Field("nested", &Faulty::image).With(TrackTemplateAttribute("count"));
  }

  Ref<Image> image;
};

class Binding : public UiFrameworkTest {
 protected:
  Binding() { RegisterTypes<Dial, Row, Page, PageModel>(); }

  // Creates a new object on each call, so several dials can follow one field. The mode is set
  // before the tracker is added, so binding already sees it.
  Ref<Dial> BindDial(TrackMode mode, const std::string& field = "count") {
    const auto dial = SceneObject::Create("Dial")->AddComponent<Dial>();
    dial->mode = mode;
    model.AddTracker<int>(dial, field);
    return dial;
  }

  PageModel model;
};

TEST_F(Binding, TheModeDecidesWhichSideFollowsAndTheModelWinsATie) {
  struct Case {
    TrackMode mode;
    int setModel, setDial, model, dial;
  };
  // Both sides start at 5. With 5 set again on the model and 9 on the dial, the two-way case takes
  // the dial's 9, because only the dial changed. With 3 and 9 both changed, and the model's 3
  // wins. A one-way dial moved to 9 keeps it as long as the model stays at 5.
  for (const Case& c :
       {Case{TrackMode::None, 3, 9, 3, 9}, Case{TrackMode::ObservedToTracker, 3, 5, 3, 3},
        Case{TrackMode::ObservedToTracker, 5, 9, 5, 9},
        Case{TrackMode::TrackerToObserved, 3, 5, 3, 5}, Case{TrackMode::TwoWay, 5, 9, 9, 9},
        Case{TrackMode::TwoWay, 3, 9, 3, 3}}) {
    // Ends the bindings of the previous case; the model can be bound and watched again afterwards.
    model.Dispose();
    model.count.SetValue(5);
    const auto dial = BindDial(c.mode);
    // Binding shows the current value once, even in mode None.
    EXPECT_EQ(dial->position, 5);
    model.count.SetValue(c.setModel);
    dial->position = c.setDial;
    // Started only after both edits, so that a single pass has to decide between them.
    WatchOnEveryUpdate(model);
    Step();
    EXPECT_EQ(std::pair(model.count.Value(), dial->position), std::pair(c.model, c.dial));
  }
}

TEST_F(Binding, OnlyARealChangeReachesTheTrackerAndOnlyAtTheWatchersPace) {
  const auto dial = BindDial(TrackMode::ObservedToTracker);
  WatchOnEveryUpdate(model);
  model.count.SetValue(7);
  // Back to the value the dial already shows before a frame passes, so nothing is pushed and the
  // only write is the one made at binding.
  model.count.SetValue(5);
  Step();
  EXPECT_EQ(dial->writes, 1);

  // Replaces the per-frame watcher; if that one still ran, the dial would show 8 after 0.9
  // seconds. The next 0.2 seconds bring the total to 1.1 and pass the interval.
  WatchOnTimeInterval(model, std::chrono::seconds(1));
  model.count.SetValue(8);
  StepSeconds(0.9F);
  EXPECT_EQ(dial->position, 5);
  StepSeconds(0.2F);
  EXPECT_EQ(dial->position, 8);
}

TEST_F(Binding, BindingsEndWithEitherSideAndWithTheirField) {
  const auto removed = BindDial(TrackMode::ObservedToTracker);
  const auto kept = BindDial(TrackMode::ObservedToTracker);
  const auto replaced = BindDial(TrackMode::ObservedToTracker, "spare");
  DestroyImmediate(BindDial(TrackMode::TwoWay));
  DynamicRemoveTracker(model, removed);
  // Giving the name a new element ends the bindings to the old one and doesn't carry them over.
  // The dial therefore stays at 0 and shows neither the old element's later 2 nor the header's 5.
  model.AddField("spare", Reflected::Of(model.header.count));
  model.count.SetValue(1);
  model.spare->SetValue(2);
  WatchOnEveryUpdate(model);
  Step();
  EXPECT_THAT((std::array{removed->position, kept->position, replaced->position}),
              ElementsAre(5, 1, 0));

  // A disposed value falls back to its default, which must not reach the dial: it keeps 1.
  model.count.Dispose();
  Step();
  EXPECT_EQ(kept->position, 1);
}

TEST_F(Binding, AChangeHandlerMayDisposeTheModelInMidSynchronisation) {
  // Bound first, so the pass takes its 9 into the model, and fires the handler, before it gets to
  // the second dial. That dial keeps 5, since disposal ends the pass.
  BindDial(TrackMode::TwoWay)->position = 9;
  const auto later = BindDial(TrackMode::ObservedToTracker);
  model.count.OnValueChanged.Add([&](int) { model.Dispose(); });
  WatchOnEveryUpdate(model);
  Step();
  EXPECT_FALSE(model.Active());
  EXPECT_EQ(later->position, 5);
}

TEST_F(Binding, FieldsAreFoundOnDemandAndRemembered) {
  model.Initialize();
  EXPECT_TRUE(model.ContainsField("spare", false));
  // With false, the question covers only fields the model already remembers and triggers no
  // search.
  EXPECT_FALSE(model.ContainsField("count", false));
  // The returned pointer keeps the element alive while the member is empty, so GetField can only
  // answer from what was remembered.
  const auto first = std::exchange(model.spare, nullptr);
  EXPECT_EQ(model.GetField("spare").As<IObservableElement<int>>(), first.get());

  EXPECT_THROW(BindDial(TrackMode::None, "gone"), ObservableValueNotFoundException);
  // The failed search leaves its mark: the name now counts as contained although it has no value.
  EXPECT_TRUE(model.ContainsField("gone", false));
  EXPECT_THROW(BindDial(TrackMode::None, "share"), TypeMismatchException);
}

TEST_F(Binding, AttributesBindAWholeStructure) {
  AddAsset("Row.json", R"({"rect": "fill", "Text": {"text": "-"}, "Row": {"label": "."}})");
  const auto page = Spawn(R"({
    "rect": "fill", "Dial": {}, "Slider": {}, "Text": {},
    "Page": {"dial": ".", "slider": ".", "label": ".", "badge": "Badge", "header": "H",
             "rows": ["A", "B", "C"]},
    "children": {"Badge": {}, "H": {"include": "Row"}, "A": {"include": "Row"},
                 "B": {"include": "Row"}, "C": {"include": "Row"}}})")
                        ->GetComponent<Page>();
  // Binding already applies the model's false to the badge and hides it.
  DynamicBindStructure(model, Reflected::Of(page));
  EXPECT_FALSE(page->badge->ActiveSelf());

  WatchOnEveryUpdate(model);
  page->slider->SetValue(0.25F);
  // Switching the badge on by hand doesn't reach the model, although its field is marked as
  // two-way.
  page->badge->SetActive(true);
  model.header.count.SetValue(1);
  model.rows[1]->count.SetValue(2);
  model.count.SetValue(3);
  Step();
  // The slider's 0.25 goes into share and from there to the label within a single step, where F3
  // gives it three decimals.
  EXPECT_EQ(page->label->text, "0.250");
  EXPECT_FALSE(model.shown.Value());
  // The header shows 1 and the second row 2, while the third keeps the dash from its asset because
  // no model row matches it.
  EXPECT_EQ(page->header->label->text + page->rows[1]->label->text + page->rows[2]->label->text,
            "12-");

  DynamicUnBindStructure(model, Reflected::Of(page));
  model.count.SetValue(4);
  Step();
  EXPECT_EQ(page->dial->position, 3);
}

TEST_F(Binding, AnAttributeThatCannotBeHonouredFailsWhenItIsWalked) {
  Faulty faulty{Spawn(R"({"rect": "fill", "Image": {}})")->GetComponent<Image>()};
  const std::pair<const char*, const char*> cases[] = {
      {"image", "There is no valid function to create a tracker for (Spawned1 (Engine.Image))"},
      {"lost", "There is no such value names (gone) observe by lost"},
      {"single",
       "The filed(Engine.Image single) is defined TrackListAttribute, but not implement "
       "IEnumerable"},
      {"nested", "Type mismatch: count is not a view model"},
  };
  for (const auto& [field, message] : cases) {
    // Bind is lazy: it returns without an error, and the exception comes only when ToVector walks
    // the bindings.
    const auto bindings =
        DynamicBinder::Bind(Reflected::Of(faulty), *TypeOf<Faulty>().FindMember(field), model);
    EXPECT_THAT([&] { bindings.ToVector(); }, ThrowsMessage<std::exception>(message));
  }
}

TEST_F(Binding, TheNewestRegistryIsAskedFirst) {
  struct Disabling final : IWrapTrackerRegistry {
    const Type* TryFindTrackerType(const Type&) const override {
      return DynamicBinder::GetWrapperType("BehaviourEnableWrapper");
    }
  };
  // Appended last and so asked first. Its answer overrides the usual wrapper for a button: the
  // false value disables the component and leaves interactable untouched.
  DynamicBinder::WrapTrackerRegistries().push_back(std::make_shared<Disabling>());
  const auto button = Spawn(R"({"rect": "fill", "Button": {}})")->GetComponent<Button>();
  DynamicBindObject(model, *button, "shown");
  EXPECT_FALSE(button->Enabled());
  EXPECT_TRUE(button->interactable);
}

TEST(ObservableValue, ReportsEveryAssignmentUntilItIsDisposed) {
  struct Recorder final : IObserver<int> {
    void OnNext(const int& value) override { values.push_back(value); }
    std::vector<int> values;
  };
  const auto recorder = std::make_shared<Recorder>();
  ObservableValueList<int> list(2);
  const auto element = list[1];
  const Disposable subscription = element->Subscribe(recorder);
  element->SetValue(5);
  // An equal value is reported again, unlike in tracker synchronisation, where only a change
  // counts. Subscribing itself reports nothing.
  element->SetValue(5);
  EXPECT_THROW(list.RemoveAt(2), std::out_of_range);
  // Removal disposes the element, which resets its value to 0 without a report and makes the later
  // 6 go unheard.
  list.RemoveAt(1);
  EXPECT_FALSE(element->IsAlive());
  EXPECT_EQ(element->Value(), 0);
  element->SetValue(6);
  subscription.Dispose();
  EXPECT_THAT(recorder->values, ElementsAre(5, 5));
}

TEST(ObservableLists, RemovingDisposesAValueButNotAViewModel) {
  ObservableValueList<int> values(1);
  const auto stranger = std::make_shared<ObservableValue<int>>();
  // The value is disposed even though it was never in this list, whose count stays at 1.
  values.Remove(stranger);
  EXPECT_FALSE(stranger->IsAlive());
  EXPECT_EQ(values.Count(), 1);

  ObservableTemplateList<RowModel> rows(2);
  const std::array both{rows[0], rows[1]};
  for (const auto& row : rows) row->SetActive(true);
  // A removed row stays active and belongs to whoever still holds it; disposing the list
  // deactivates only the row left in it.
  rows.Remove(rows[0]);
  rows.Dispose();
  EXPECT_TRUE(both[0]->Active());
  EXPECT_FALSE(both[1]->Active());
  EXPECT_EQ(rows.Count(), 0);
}

TEST(ObservableValue, ComparesNanAsEqualAndBoxesByValue) {
  // Plain comparison would call NaN different from itself and so see a change each time, while
  // comparing bytes would tell 0 from -0.
  EXPECT_TRUE(SameValue(std::pair(NAN, 0.0F), std::pair(NAN, -0.0F)));
  ObservableObject<int> object(3);
  EXPECT_TRUE(object.ValueEquals(object.Value(), 3));
  EXPECT_FALSE(object.ValueEquals(object.Value(), "3"));
  EXPECT_EQ(object.TypedValue(), 3);
  object.SetValue("three");
  EXPECT_THROW(object.TypedValue(), TypeMismatchException);
}

TEST(Format, TakesWhatStandsBetweenTheOuterParentheses) {
  // The name only has to begin with the given prefix. The text runs from the first opening to the
  // last closing parenthesis, so the inner pair survives.
  EXPECT_EQ(Format::GetFormat("fmt_integer((a))", "fmt_int"), "(a)");
  EXPECT_EQ(Format::GetFormat("fmt_int()", "fmt_int"), "");
  for (const char* bad : {"fmt_int", "fmt_int)(", "fmt_int)", "fmt_float(F1)"}) {
    EXPECT_EQ(Format::GetFormat(bad, "fmt_int"), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace BrumelToolkit::ObservableTemplates
