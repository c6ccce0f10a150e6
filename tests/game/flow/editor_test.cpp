/*
 * Plays the creature editor through its screen: parts are dragged from the catalogue onto the
 * body, rings are swollen with the wheel, and the DNA figures, the shown creature and the reported
 * result are checked. Most tests begin with Open and end by confirming, going back or closing
 * through the helper, after which ExpectClosed verifies that nothing lingers. Positions are given
 * in the body's space and turned into pixels at the moment of use, because the editor moves and
 * scales the creature to fit the free area. What the editor reports is collected in results
 * through the record callback.
 */
#include "engine/input/input_event.h"
#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/system/settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/selectable.h"
#include "game/body/attach/attach_controller.h"
#include "game/body/attach/attach_entry.h"
#include "game/body/editor/biology_editor_helper.h"
#include "game/body/shown_extent.h"
#include "game/body/skin/model_util.h"
#include "game/core/config/client_config.h"
#include "game/core/config/look_data_sets.h"
#include "game/flow/dialogs/dna_tip_toast.h"
#include "game/flow/editor/edit_biology.h"
#include "game/flow/editor/editor_panel.h"
#include "game/flow/editor/palettes.h"
#include "game/net/cache/client_cache.h"
#include "tests/game/support/game_test.h"
#include "tests/support/near.h"
#include "tests/support/player.h"

namespace Ovanta::UI::BiologyEdit {
namespace {

using EditMode::BiologyEditorHelper;
using EditMode::EditChange;
using OperationHelper::EditBiology;
using testing::Contains;
using testing::ElementsAre;
using testing::FloatNear;
using Testing::Near;
using testing::Pointwise;
using Testing::ScreenPointOf;
using testing::SizeIs;
using testing::UnorderedElementsAre;

// These prices are what the DNA figures in the tests add up to. zui1 has no price and is shown as
// free, and only eye3 and penzui have to be unlocked.
constexpr std::string_view kNumbers = R"({
  "size": {"maxSizeGear": 2, "gearPrice": 30},
  "attaches": {"attaches": [
    {"name": "zui1"}, {"name": "zui2", "price": 90, "tags": "attack", "rate": 2},
    {"name": "ci", "price": 70}, {"name": "eye", "price": 30, "tags": "sight", "rate": 2},
    {"name": "eye2", "price": 60}, {"name": "eye3", "price": 100, "unlockDNA": 720},
    {"name": "chujiao", "price": 50}, {"name": "qi", "price": 80, "tags": "moveSpeed", "rate": 1},
    {"name": "penzui", "price": 130, "unlockDNA": 600}]}})";

/// Points on the body are in its own space, where it is 6 long.
class EditorTest : public Testing::GameWindowTest {
 protected:
  EditorTest() {
    const auto numbers =
        std::make_shared<Config::GameConfig>(Config::GameConfig::FromJson(kNumbers));
    // Both modes get the same table, so a difference between them in a test comes from the mode
    // and not from the numbers.
    Game::Config()->ImportConfigs({{GameMode::Survival, numbers}, {GameMode::Battle, numbers}});
    using AssetManagement::Asset::Load;
    IOC::WithSingleton(Game::Context(), Load<Config::ColorDataSet>());
    IOC::WithSingleton(Game::Context(), Load<Config::PatternDataSet>());
    // Marks the help as already seen; otherwise its page would open over the controls that the
    // tests click.
    Settings::SetInt("EditorPanelHelp", 1);
  }

  // The second of stepping lets the opening finish before a test touches the controls.
  void Open(int dna, GameMode mode = GameMode::Survival) {
    EditBiology::First(mode, dna, record).Invoke();
    StepSeconds(1);
  }

  static Ref<SceneObject> Find(std::string_view path) { return Scene::Instance().Find(path); }
  static std::string TextOf(std::string_view path) {
    return Find(path)->GetComponent<Text>()->text;
  }
  // The editor is registered only while it is open, as ExpectClosed checks, so it is asked for
  // anew at each use and not kept in the fixture.
  static Made<BiologyEditor> Editor() { return Game::Make<BiologyEditor>(); }
  static Made<BiologyEditorHelper> Helper() { return Game::Make<BiologyEditorHelper>(); }
  static Ref<Body::BodyController> TheBody() { return Editor()->Body(); }
  static std::string Dna() { return TextOf("Dna/Amount"); }

  /// Where the player sees the creature: every vertex of the body and its parts, on the screen.
  static std::vector<Vector2> CreatureOnScreen() {
    std::vector<Vector2> points;
    Body::ForEachShownVertex(
        TheBody()->GetSceneObject().GetComponentsInChildren<Renderer>(), Body::BlownOff::Counted,
        [&](Vector3 world) { points.push_back(Camera::Main()->WorldToScreenPoint(world)); });
    return points;
  }

  // The pixel is right only for the body's present place and scale. Ask again after anything that
  // may move or shrink the creature.
  static Vector2 OnBody(Vector2 point) {
    return Camera::Main()->WorldToScreenPoint(TheBody()->GetTransform().TransformPoint({point, 0}));
  }

  // Both ends are fixed in pixels when the drag begins. Where the creature may shrink on the way,
  // Attach is the one to use.
  void Drag(Vector2 from, Vector2 to) {
    player.Drag(from, to, 10);
    Step(3);
  }
  /// Aims at that point of the body all the way, as the creature may shrink on the way.
  void Attach(const std::string& part, Vector2 point) {
    const Vector2 from = ScreenPointOf(*Find("Parts/" + part));
    player.Press(from);
    constexpr int kSteps = 10;
    for (int step = 1; step <= kSteps; ++step) {
      // The target is looked up again at each move. At the last step the factor is 1, so the
      // pointer ends exactly where the body point is by then.
      player.MoveTo(glm::mix(from, OnBody(point), static_cast<float>(step) / kSteps));
    }
    player.Release();
    Step(3);
  }
  void Wheel(float turn) {
    player.Send({WheelTurned{{0, turn}}});
    Step();
  }

  // Returns the text of every toast still in the scene, including older ones that have not yet
  // faded. A test that expects an exact list has to let earlier toasts run out first.
  std::vector<std::string> Tips() {
    Step(3);
    std::vector<std::string> texts;
    for (const auto& toast : Scene::Instance().FindComponents<DnaTipToast>()) {
      texts.push_back(toast->label->text);
    }
    return texts;
  }

  // Half a second lets the closing run to its end. After that the selection lock, the registered
  // editor, its component and every view must be gone, or the next opening would meet what is
  // left.
  void ExpectClosed() {
    StepSeconds(0.5F);
    EXPECT_FALSE(Helper()->IsOpening());
    EXPECT_FALSE(Selection::Lock());
    EXPECT_FALSE(Game::Context().Exists(TypeOf<BiologyEditor>()));
    EXPECT_FALSE(Scene::Instance().FindComponent<BiologyEditor>());
    EXPECT_FALSE(Scene::Instance().FindComponent<UiViewBase>());
  }

  Testing::Player player{*runtime};
  std::vector<EditChange> results;
  // Confirm and Back both end in this call, Back with isChanged false. Closing through the helper
  // makes no call, so results stays empty.
  EditMode::EditCallback record = [this](EditChange change) { results.push_back(change); };
};

TEST_F(EditorTest, APlayerDesignsACreatureAndItReopensUnchanged) {
  Open(1000);
  Screenshot("editor-empty");
  const std::pair<const char*, Vector2> parts[] = {
      {"zui2", {0, 3.1F}},        {"zui1", {1.2F, 2.5F}}, {"ci", {-1.7F, 1.4F}},
      {"eye", {0.7F, 1.7F}},      {"eye2", {0, 0.4F}},    {"eye3", {0, -0.9F}},
      {"chujiao", {0.8F, -1.8F}}, {"qi", {1.5F, -0.1F}},  {"penzui", {0, -3.1F}}};
  for (const auto& [part, point] : parts) Attach(part, point);
  EXPECT_THAT(TheBody()->Attaches(), SizeIs(9));
  // The priced parts cost 90 + 70 + 30 + 60 + 100 + 50 + 80 + 130 = 610, which leaves 390 of 1000.
  // A part that comes with a mirror copy is paid for once.
  EXPECT_EQ(Dna(), "390/1000");
  EXPECT_TRUE(Find("Diet/Grass") && Find("Diet/Meat"));
  Screenshot("editor-parts");

  player.Click("Grow");
  player.Click("PaintTab");
  Step(2);
  EXPECT_FALSE(Find("Parts"));
  const std::string color = Game::Make<Config::ColorDataSet>()->colors[4].colorId;
  player.Click("Colors/" + color);
  player.Click("Patterns/spots");
  StepSeconds(1.5F);
  Screenshot("editor-paint");
  player.Click("Confirm");
  ExpectClosed();

  ASSERT_THAT(results, SizeIs(1));
  const auto first = results[0].bodyMetadata;
  EXPECT_EQ(first->colorId, color);
  EXPECT_EQ(first->patternId, "spots");
  EXPECT_EQ(first->sizeGear, 1);

  EditBiology again = EditBiology::First(GameMode::Survival, 1000, record);
  again.initBody = first;
  again.Invoke();
  StepSeconds(1);
  // The reopened body is charged in full against the same 1000: 610 for the parts and 30 for its
  // one size gear.
  EXPECT_EQ(Dna(), "360/1000");
  player.Click("Confirm");
  ExpectClosed();
  const auto& second = results.at(1).bodyMetadata->attacheMetas;
  ASSERT_THAT(second, SizeIs(9));
  for (std::size_t i = 0; i < second.size(); ++i) {
    const auto& before = first->attacheMetas[i];
    // Which part it is and whether it has a mirror copy must survive exactly. The angle and the
    // place are worked out again on reopening, so they get a tolerance; index 3 is the translation
    // column of the matrix.
    EXPECT_EQ(second[i].hash, before.hash);
    EXPECT_EQ(second[i].isMirrorAttachExist, before.isMirrorAttachExist);
    EXPECT_NEAR(second[i].bodyAngle, before.bodyAngle, 0.1F);
    EXPECT_TRUE(Near(second[i].virtualVertexMeta.boneInfoMetas[0].boneSpaceTransform[3],
                     before.virtualVertexMeta.boneInfoMetas[0].boneSpaceTransform[3], 0.01F));
  }
}

TEST_F(EditorTest, APartIsScaledMovedAndRefunded) {
  Open(300);
  const Vector2 button = ScreenPointOf(*Find("Parts/qi"));
  // A sideways drag along the catalogue must not pull the part out, so the body stays bare and no
  // item follows the pointer.
  Drag(button, button + Vector2(60, 0));
  EXPECT_THAT(TheBody()->Attaches(), SizeIs(0));
  EXPECT_FALSE(Find("UiAttachItemFollowingView"));

  Attach("qi", {-1.6F, 0.5F});
  EXPECT_EQ(Dna(), "220/300");
  Wheel(0.5F);
  const auto fin = TheBody()->Attaches().at(0)->Entry();
  // The wheel's turn is added to the scale: 1 + 0.5 = 1.5.
  EXPECT_EQ(fin->GetTransform().LocalScale().x, 1.5F);

  // A click beside the body drops the selection, so the selection checked after the drag can only
  // come from the drag itself. The fin was put on at negative x, and the drag starts at positive
  // x, on its mirror copy.
  player.Click(OnBody({3, 4}));
  Drag(OnBody({2.3F, 0.4F}), OnBody({1.1F, -1}));
  EXPECT_TRUE(Selection::IsSelected(fin)) << "by dragging its mirror copy";
  EXPECT_NEAR(fin->GetTransform().LocalPosition().y, -1, 0.3F);

  // The body ends near y = 3, so letting go at y = 4 is off it: the part is removed and its 80 DNA
  // come back, from 220 to 300.
  Drag(OnBody({-1.8F, -1.3F}), OnBody({-3, 4}));
  EXPECT_EQ(Dna(), "300/300");
  EXPECT_THAT(Tips(), Contains("+80"));
  player.Click("Back");
  ExpectClosed();
  EXPECT_FALSE(results.at(0).isChanged);
}

TEST_F(EditorTest, TheCatalogueAndTheSizeButtonsKeepToTheBudget) {
  Open(80, GameMode::Battle);
  EXPECT_EQ(TextOf("EditorPanelDna/Frame/Amount"), "80");
  Screenshot("editor-budget");
  player.Click("Design");
  StepSeconds(0.5F);
  EXPECT_EQ(TextOf("zui1/Price"), "Free");
  EXPECT_EQ(TextOf("Confirm/Label"), "Dive in");
  // A battle has no grass, so the grazing mouth looks as locked as a part beyond the budget.
  const std::tuple<std::string, bool, float, float> looks[] = {{"zui1", true, 1, 0.35F},
                                                               {"penzui", true, 1, 0.35F},
                                                               {"zui2", false, 0.5F, 0.5F},
                                                               {"eye", false, 1, 1}};
  // With 80 DNA, penzui, which unlocks at 600, wears the grey material, zui2 at 90 is merely
  // dimmed, since only its price stands in the way, and eye at 30 looks normal.
  for (const auto& [part, greyed, iconAlpha, priceAlpha] : looks) {
    SCOPED_TRACE(part);
    const auto icon = Find(part + "/Icon")->GetComponent<Image>();
    EXPECT_EQ(icon->material != nullptr, greyed);
    EXPECT_EQ(icon->color.a, iconAlpha);
    EXPECT_FLOAT_EQ(Find(part + "/Price")->GetComponent<Text>()->color.a, priceAlpha);
  }

  // Three different refusals: a mouth without food in this mode, a part not yet unlocked, and one
  // that costs 90 out of 80.
  for (const char* refused : {"zui1", "penzui", "zui2"}) Attach(refused, {0, 3.1F});
  EXPECT_THAT(TheBody()->Attaches(), SizeIs(0));
  EXPECT_TRUE(Find("Dna")->GetComponent<Animator>()->GetCurrentStateInfo(0).IsName("Shake"));
  // Lets the toasts of the refusals run out, so that the click below is answered by exactly one.
  StepSeconds(2);
  player.Click("Parts/penzui");
  EXPECT_THAT(Tips(), ElementsAre("Unlocks at 600 DNA"));
  Step(6);
  Screenshot("editor-refusals");

  for (const char* button : {"Shrink", "Grow", "Grow", "Grow"}) {
    player.Click(button);
    Step();
  }
  // The size ends at gear 2, the most that the table allows: 80 - 2 * 30 = 20. Another gear would
  // not be affordable either, as 20 is less than 30.
  EXPECT_EQ(Dna(), "20/80");
  EXPECT_EQ(TextOf("Size/Value"), "120");
  // A click that the button takes before it hears of the limit.
  StepSeconds(3);
  Scene::Instance().FindComponent<EditorPanel>()->OnAddSizeButtonClick();
  EXPECT_THAT(Tips(), SizeIs(0));
  // Asking for five more at the limit is cut to nothing instead of passing gear 2.
  Editor()->AddSize(5);
  EXPECT_EQ(TheBody()->SizeGear(), 2);
}

TEST_F(EditorTest, ExtremePricesDoNotOverflow) {
  (*Game::Config())[GameMode::Survival]->gameConfig->Overwrite(
      R"({"size": {"gearPrice": -2147483648}})");
  Open(300);
  player.Click("Grow");
  Step();
  // One gear at the lowest int price would leave 300 + 2147483648 = 2147483948, more than an int
  // can hold, so the figure stops at 2147483647.
  EXPECT_EQ(Dna(), "2147483647/300");
}

TEST_F(EditorTest, HandlesShapeTheBodyAndButtonsLeaveTheSelectionAlone) {
  Open(300);
  Attach("qi", {-1.4F, -0.5F});
  Attach("eye", {0.7F, 1.7F});
  const Transform& fin = TheBody()->Attaches().at(0)->Entry()->GetTransform();
  const float finWas = fin.LocalPosition().x;
  player.Click(OnBody({0, 0}));
  ASSERT_TRUE(Editor()->IsScaleMode());
  player.Click(OnBody({0, -0.5F}));
  Wheel(0.4F);
  // The rings lie 0.9 apart from y = 2.2 down to -2.3, so y = -0.5 is the fourth. It takes the
  // full 10 and its neighbours less with distance: 3.5 next to it, then 2, then 1.
  EXPECT_THAT(TheBody()->BlendShapeWeights(),
              Pointwise(FloatNear(1e-4F), {1.0F, 2.0F, 3.5F, 10.0F, 3.5F, 2.0F}));
  Screenshot("editor-handles");

  player.Click("Grow");
  EXPECT_TRUE(Editor()->IsScaleMode());
  Wheel(9);
  Wheel(9);
  Step();
  // The fin sits at negative x, so being pushed outward by the swollen rings makes its x smaller.
  EXPECT_LT(fin.LocalPosition().x, finWas - 0.5F);
  StepSeconds(1.5F);
  Screenshot("editor-handles-swollen");

  int bakes = 0;
  // Counting starts after the swelling, so the single bake expected below is the one made on
  // leaving the mode.
  TheBody()->onMeshChanged.Add([&] { ++bakes; });
  player.Click(OnBody({3.5F, 3}));
  EXPECT_FALSE(Editor()->IsScaleMode());
  EXPECT_EQ(bakes, 1);
  player.Click(OnBody({0, 0.5F}));
  EXPECT_EQ(Selection::CurrentSelected().As<Component>()->Name(), "Belly");
  player.Click("PaintTab");
  EXPECT_FALSE(Editor()->IsScaleMode());
}

TEST_F(EditorTest, TheRingMarksThePaintInUseAndASecondClickGoesBackToTheDefault) {
  Open(300);
  const auto colors = Game::Make<Config::ColorDataSet>();
  // Names the palette entries whose border is showing, colours and patterns together, which is why
  // the lists below hold one of each.
  const auto ringed = [] {
    std::vector<std::string> names;
    for (const auto& item : Scene::Instance().FindComponents<PaletteItem>()) {
      if (item->border->ActiveSelf()) names.push_back(item->Name());
    }
    return names;
  };
  // As a body that comes back to be changed wears its own colour.
  Editor()->ChangeColor(colors->colors[4]);
  player.Click("PaintTab");
  Step(2);
  EXPECT_THAT(ringed(), UnorderedElementsAre(colors->colors[4].colorId, "spots"));
  // Colour 2 is chosen, then colour 3 replaces it, and the second click on 3 takes it off again.
  // The pattern's ring is not touched by this.
  for (const int index : {2, 3, 3}) player.Click("Colors/" + colors->colors[index].colorId);
  EXPECT_EQ(TheBody()->ColorableMaterial()->Color(), colors->defaultColor);
  EXPECT_THAT(ringed(), UnorderedElementsAre(colors->defaultColor.colorId, "spots"));
}

TEST_F(EditorTest, AReeditFollowsThePlayersDnaAndTheBodyFollowsTheWindow) {
  Game::Cache()->RegisterAccountInfo({.clientId = 7});
  // The test keeps the pointer that it puts into the cache, so raising dnaMax further down changes
  // what the open editor reads.
  const auto local = Game::Cache()->Players()[7] = std::make_shared<Network::Client::PlayerData>();
  local->dnaMax = 20;
  Game::Cache()->RegisterJoinInfo({.clientId = 7});
  EditBiology::Reedit(GameMode::Survival, nullptr, record).Invoke();
  StepSeconds(0.5F);
  EXPECT_EQ(TextOf("Confirm/Label"), "Evolve");
  // 20 DNA do not cover the 30 of a gear, so Grow is off until dnaMax reaches 30.
  EXPECT_FALSE(Find("Grow")->GetComponent<Selectable>()->interactable);
  EXPECT_FALSE(Find("Size/Price")) << "while the size can change neither way";
  local->dnaMax = 30;
  // The figures follow the player's DNA with a delay, so a little over a second is allowed for
  // them to catch up.
  StepSeconds(1.1F);
  EXPECT_EQ(Dna(), "30/30");
  EXPECT_TRUE(Find("Grow")->GetComponent<Selectable>()->interactable);
  EXPECT_TRUE(Find("Size/Price"));

  Screen::Instance().Resize({400, 1000});
  Step(2);
  // The body's origin has to land on the plate again after the layout has changed, to within half
  // a pixel.
  EXPECT_TRUE(Near(OnBody({}), ScreenPointOf(*Find("Plate")), 0.5F));
}

TEST_F(EditorTest, TheHelpOpensOnlyTheFirstTime) {
  // Undoes what the fixture's constructor set, so that this opening counts as the first.
  Settings::DeleteKey("EditorPanelHelp");
  Open(300);
  Screenshot("editor-help");
  player.Click("EditPanelHelperPage/Frame/Done");
  Helper()->Close();
  ExpectClosed();
  Open(300);
  EXPECT_FALSE(Find("EditPanelHelperPage"));
  // The editor is still open here, and a second opening on top of it is refused with an exception.
  EXPECT_THROW(Open(300), std::logic_error);
}

TEST_F(EditorTest, ClosingAtAnyMomentOfTheOpeningLeavesNothingBehind) {
  // With 0 the editor is closed before it has run a frame, the other values catch it at later
  // stages, and 30 comes well after the start. The selection is locked from the call itself, so
  // the lock is expected even at 0.
  for (const int frames : {0, 1, 2, 3, 6, 13, 14, 15, 30}) {
    SCOPED_TRACE(frames);
    EditBiology::First(GameMode::Battle, 300, record).Invoke();
    Step(frames);
    EXPECT_TRUE(Selection::Lock());
    Helper()->Close();
    ExpectClosed();
  }
  EXPECT_THAT(results, SizeIs(0));
}

TEST_F(EditorTest, TheCreatureKeepsClearOfTheControlsAtEverySize) {
  Open(3000);
  const auto creatureOnScreen = CreatureOnScreen;
  // Parts at both ends and on the sides, with all six rings swollen, make the creature reach as
  // far as it can in every direction.
  Attach("ci", {0, -3.3F});
  Attach("ci", {-0.2F, 3.3F});
  Attach("penzui", {-1.5F, -1.2F});
  Attach("qi", {-1.5F, 1.2F});
  player.Click(OnBody({0, 0}));
  for (const float y : {2.2F, 1.3F, 0.4F, -0.5F, -1.4F, -2.3F}) {
    player.Click(OnBody({0, y}));
    Wheel(9);
    Wheel(9);
  }
  for (const auto& [gears, window] :
       std::vector<std::pair<int, Vector2Int>>{{0, {540, 960}}, {2, {540, 960}}, {2, {600, 800}}}) {
    SCOPED_TRACE(testing::Message() << gears << " gears, " << window.x << "x" << window.y);
    Screen::Instance().Resize(window);
    // AddSize takes a difference, so the present gear is subtracted: 2 in the second round and 0
    // in the third, where only the window changes.
    Editor()->AddSize(gears - TheBody()->SizeGear());
    // Long enough for the spout's bubbles to rise.
    StepSeconds(2);
    for (const char* control : {"Sheet", "Size", "Diet", "Figures"}) {
      const Rect rect = ScreenRectOf(*Find(control)->GetComponent<RectTransform>());
      // No shown vertex may fall inside a control's rectangle, so a single one is enough to fail.
      EXPECT_EQ(
          std::ranges::count_if(creatureOnScreen(), [&](Vector2 p) { return rect.Contains(p); }), 0)
          << control;
    }
  }
  Screenshot("editor-fitted");
  player.Click(OnBody({4, 4}));
  Step();
  // Keeping clear must not be achieved by shrinking the creature to almost nothing.
  EXPECT_GT(TheBody()->GetTransform().LossyScale().x, 0.1F);
}

TEST_F(EditorTest, ADraggedPartAndItsPriceKeepToTheFreeArea) {
  for (const Vector2Int& window : {Vector2Int{540, 960}, Vector2Int{600, 800}}) {
    SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
    Screen::Instance().Resize(window);
    Open(300);
    const Rect room = Editor()->FreeArea();
    const Rect catalogue = ScreenRectOf(*Find("Sheet")->GetComponent<RectTransform>());
    const auto outside = [&] {
      return std::ranges::count_if(CreatureOnScreen(),
                                   [&](Vector2 p) { return catalogue.Contains(p); });
    };
    // Presses and moves without letting go, so that the picture can be checked while the part is
    // still in the hand. The caller has to release.
    const auto hold = [&](const std::string& part, Vector2 to) {
      const Vector2 from = ScreenPointOf(*Find("Parts/" + part));
      player.Press(from);
      constexpr int kSteps = 20;
      for (int step = 1; step <= kSteps; ++step) {
        player.MoveTo(glm::mix(from, to, static_cast<float>(step) / kSteps));
      }
      Step(3);
    };
    // Just below the catalogue, a new part is still drawn below it; so are jaws at the head.
    const Vector2 top(room.Center().x, room.Max().y - room.height * 0.03F);
    // Held far to the side, the eye is off the body when it is let go, so the count of one further
    // down is the jaws alone.
    hold("eye", top + Vector2(room.width * 0.4F, 0));
    EXPECT_EQ(outside(), 0) << "a part in the hand";
    player.Release();
    Step(3);
    hold("zui2", top);
    ASSERT_THAT(TheBody()->Attaches(), SizeIs(1));
    EXPECT_EQ(outside(), 0) << "the jaws on the head";
    player.Release();
    Step(3);
    // The price rises from where the part was let go, and stays within the room.
    const auto tips = Scene::Instance().FindComponents<DnaTipToast>();
    // Only the jaws were paid for; an eye that never got onto the body leaves no toast.
    ASSERT_THAT(tips, SizeIs(1));
    StepSeconds(1);
    const Rect tip = ScreenRectOf(*tips[0]->labelTransform);
    EXPECT_NEAR(tip.Center().x, top.x, 1);
    EXPECT_GE(tip.y, room.y);
    EXPECT_LE(tip.Max().y, room.Max().y + 1);
    player.Click("Back");
    ExpectClosed();
  }
}

// Grown, a fin pair reaches far out, and joins up when dragged toward the tail. Held toward any
// edge of the room, or past it, and grown there by the wheel, the creature may shrink for it, but
// about the pointer, so that the part stays on the body in the hand; brought back to where it was
// taken and let go, it stays, and the creature is fitted afresh.
TEST_F(EditorTest, AGrownPairDraggedTowardAnEdgeStaysOnTheBody) {
  struct Path {
    const char* name;
    /// Notches of the wheel that grow the pair before it is taken, and once it is there.
    int grownBefore;
    int grownThere;
    /// Each move of the pointer, in pixels.
    Vector2 step;
    /// How far past the room's edge that way the pointer goes; short of it when negative.
    float pastTheEdge;
  };
  // A negative last number stops the pointer that many pixels short of the edge, a positive one
  // carries it beyond: -4 ends at most 4 pixels inside, 40 ends 40 pixels outside.
  const Path paths[] = {
      {"toward the tail", 20, 0, {2, -5}, -4},
      {"past the tail", 20, 0, {2, -5}, 40},
      {"toward the tail, grown there", 0, 6, {2, -5}, -4},
      {"toward the head, grown there", 0, 6, {0, 6}, -4},
      {"past the head, grown there", 0, 6, {0, 6}, 30},
      {"toward the left, grown there", 0, 6, {-6, 0}, -4},
      {"past the left, grown there", 0, 6, {-6, 0}, 15},
      {"toward the right, grown there", 0, 6, {6, 0}, -4},
      {"past the lower left, grown there", 0, 6, {-5, -5}, 15},
  };
  // Screen points count upward from the bottom, so heights read from the top of the 960-pixel
  // window are turned round: 560 becomes 400.
  const auto fromTop = [](float x, float y) { return Vector2(x, 960 - y); };
  const Camera& camera = *Camera::Main();
  // Gives the point of the body's own space that lies under a pixel. If it is the same before and
  // after a change, the body has neither shifted nor scaled there, except about the pointer.
  const auto underThePointer = [&](Vector2 pointer) {
    const Transform& body = TheBody()->GetTransform();
    return Vector2(body.InverseTransformPoint(
        Body::ModelUtil::ScreenToWorldPoint(camera, body.Position(), pointer)));
  };
  for (const Path& path : paths) {
    SCOPED_TRACE(path.name);
    Open(2500);
    Drag(ScreenPointOf(*Find("Parts/qi")), fromTop(238, 560));
    ASSERT_THAT(TheBody()->Attaches(), SizeIs(1));
    player.Click(fromTop(165, 540));
    for (int notch = 0; notch < path.grownBefore; ++notch) Wheel(Engine::kWheelNotch);
    const std::string dna = Dna();
    const Rect room = Editor()->FreeArea();

    Vector2 pointer = fromTop(225, 540);
    const Vector2 taken = underThePointer(pointer);
    player.Press(pointer);
    bool joined = false;
    // Whatever the pointer or the wheel does, the body stays put under the pointer.
    const auto expectStill = [&](const std::function<void()>& act, int at) {
      const Vector2 was = underThePointer(pointer);
      act();
      EXPECT_TRUE(Near(underThePointer(pointer), was, 0.05F)) << "at " << at;
      // Joining shows as a single entry in place of the part and its copy. It is remembered, as
      // the pair may part again on the way back.
      joined = joined ||
               TheBody()->GetSceneObject().GetComponentsInChildren<Body::AttachEntry>().size() == 1;
    };
    // The pointer is set before the check begins, so both readings are taken at the new pixel and
    // only the body's own movement can make them differ.
    const auto move = [&](Vector2 to, int at) {
      pointer = to;
      expectStill([&] { player.MoveTo(to); }, at);
    };
    // How far the pointer is short of the room's edge, the way it goes.
    const Vector2 way = glm::normalize(path.step);
    // The distance is measured along the direction of travel, and the nearer of the two edges
    // counts. An axis without movement is skipped, which also avoids dividing by zero. Going
    // straight up with 30 pixels of room left gives 30, and beyond the edge the result is
    // negative.
    const auto shortOfTheEdge = [&] {
      float least = std::numeric_limits<float>::max();
      for (int axis = 0; axis < 2; ++axis) {
        if (way[axis] > 0) least = std::min(least, (room.Max()[axis] - pointer[axis]) / way[axis]);
        if (way[axis] < 0) least = std::min(least, (room.Min()[axis] - pointer[axis]) / way[axis]);
      }
      return least;
    };
    int at = 0;
    while (shortOfTheEdge() > -path.pastTheEdge) move(pointer + path.step, at++);
    for (int notch = 0; notch < path.grownThere; ++notch) {
      expectStill([&] { Wheel(Engine::kWheelNotch); }, at++);
    }
    // Back, aiming all the way at where it was taken, as the creature may have shrunk meanwhile.
    for (int back = 0; back < 200 && !Near(pointer, OnBody(taken), 1); ++back) {
      const Vector2 toward = OnBody(taken) - pointer;
      // Moves at most 6 pixels: from 60 away the factor is 0.1, and within 6 pixels it is 1. The
      // loop ends once the pointer is close, so the length is never zero here.
      move(pointer + toward * std::min(1.0F, 6 / glm::length(toward)), at++);
    }
    if (path.grownBefore > 0 && path.step.y < 0)
      EXPECT_TRUE(joined) << "the pair joins on the tail";
    player.Release();
    Step(3);
    EXPECT_THAT(TheBody()->Attaches(), SizeIs(1));
    EXPECT_EQ(Dna(), dna);
    EXPECT_THAT(Tips(), testing::Not(Contains("+80")));
    // Let go, it is fitted afresh: centred in the room and about as large as the room allows, give
    // or take how far the fins' strokes reach.
    StepSeconds(0.5F);
    Vector2 low(std::numeric_limits<float>::max());
    Vector2 high(std::numeric_limits<float>::lowest());
    for (const Vector2& point : CreatureOnScreen()) {
      low = glm::min(low, point);
      high = glm::max(high, point);
    }
    EXPECT_TRUE(Near((low + high) / 2.0F, room.Center(), 8));
    EXPECT_TRUE(room.Encloses(Rect::FromCorners(low + 1.0F, high - 1.0F)));
    // The creature fills the room in one direction only, so the larger of the two shares has to
    // pass 0.9.
    EXPECT_GT(std::max((high.x - low.x) / room.width, (high.y - low.y) / room.height), 0.9F);
    if (&path == &paths[0]) Screenshot("editor-grown-pair-on-the-tail");
    Helper()->Close();
    ExpectClosed();
  }
}

// Taken far from its base, a part moves with the pointer rather than jumping to it, so that it
// never leaves the body: let go where it was pressed, it stays, and nothing is refunded. A pair
// joined on the tail hangs far below it, and a side pair grown large reaches far out.
TEST_F(EditorTest, APartTakenByItsFarEndStaysWhereItIsLetGo) {
  struct Case {
    const char* name;
    int grown;
    bool joinedOnTheTail;
    /// Each move of the pointer, in pixels.
    Vector2 step;
  };
  const Case cases[] = {
      {"a pair joined on the tail, moved down", 20, true, {0, -3}},
      {"a grown side pair, moved toward the body", 12, false, {3, 0}},
  };
  const auto fromTop = [](float x, float y) { return Vector2(x, 960 - y); };
  const Camera& camera = *Camera::Main();
  const auto entries = [] {
    return TheBody()->GetSceneObject().GetComponentsInChildren<Body::AttachEntry>();
  };
  // Each case runs twice, pressing once the original and once its mirror copy.
  for (const auto& [test, copy] : {std::pair(cases[0], false), std::pair(cases[0], true),
                                   std::pair(cases[1], false), std::pair(cases[1], true)}) {
    SCOPED_TRACE(test.name);
    SCOPED_TRACE(copy ? "pressing the mirror copy" : "pressing the original");
    Open(2500);
    Drag(ScreenPointOf(*Find("Parts/qi")), fromTop(238, 560));
    player.Click(fromTop(165, 540));
    for (int notch = 0; notch < test.grown; ++notch) Wheel(Engine::kWheelNotch);
    if (test.joinedOnTheTail) {
      Vector2 pointer = fromTop(225, 540);
      player.Press(pointer);
      // Drags the pair down the side until it becomes one entry. The limit of 20 moves ends the
      // loop if it never joins, and the assertion below then reports it.
      for (int step = 0; step < 20 && entries().size() != 1; ++step) {
        pointer += Vector2(2, -5);
        player.MoveTo(pointer);
      }
      player.Release();
      Step(3);
      ASSERT_THAT(entries(), SizeIs(1)) << "joined on the tail";
    }
    ASSERT_THAT(TheBody()->Attaches(), SizeIs(1));
    StepSeconds(0.5F);
    const std::string dna = Dna();

    // The farthest point of the pressed copy from its base where a press takes that copy itself.
    // Joined on the tail the pair is one part, and both presses take it.
    std::optional<Vector2> far;
    Ref<Transform> held;
    float farthest = 0;
    const Ref<Body::AttachEntry> original = TheBody()->Attaches().at(0)->Entry();
    for (const Ref<Body::AttachEntry>& entry : entries()) {
      // Leaves out the entry that this round does not press: the original when the copy is wanted,
      // and the copy otherwise. A joined pair has one entry, which is never left out.
      if (entries().size() > 1 && (&*entry == &*original) == copy) continue;
      const Vector2 base(camera.WorldToScreenPoint(entry->GetTransform().Position()));
      Body::ForEachShownVertex(entry->GetSceneObject().GetComponentsInChildren<Renderer>(),
                               Body::BlownOff::Counted, [&](Vector3 world) {
                                 // Going nine tenths of the way to the vertex puts the point
                                 // inside the part's outline, where a ray is likelier to meet it
                                 // than at the very rim.
                                 const Vector2 point = glm::mix(
                                     base, Vector2(camera.WorldToScreenPoint(world)), 0.9F);
                                 const auto hit = Physics::Raycast(camera.ScreenPointToRay(point));
                                 // A point counts only if the ray meets this very entry first.
                                 // Where the body or another part lies in front, the press would
                                 // take that instead.
                                 if (glm::distance(point, base) <= farthest || !hit ||
                                     &hit->collider->GetSceneObject() != &entry->GetSceneObject()) {
                                   return;
                                 }
                                 farthest = glm::distance(point, base);
                                 far = point;
                                 held = &entry->GetTransform();
                               });
    }
    ASSERT_TRUE(far);
    ASSERT_GT(farthest, 40) << "far from its base";
    const auto baseOnScreen = [&] { return Vector2(camera.WorldToScreenPoint(held->Position())); };
    const Vector2 base = baseOnScreen();

    player.Press(*far);
    constexpr int kSteps = 5;
    for (int step = 1; step <= 2 * kSteps; ++step) {
      // Counts 1 to 5 and back down to 0, so the last move returns to the pixel that was pressed.
      const int out = step <= kSteps ? step : 2 * kSteps - step;
      player.MoveTo(*far + test.step * static_cast<float>(out));
      // The pointer strays at most 5 * 3 = 15 pixels, so with the tolerance the base may move 17.
      // A jump to the pointer would move it by more than 40, the distance asserted above.
      EXPECT_LE(glm::distance(baseOnScreen(), base), glm::length(test.step) * kSteps + 2)
          << "never jumps to the pointer, at " << step;
    }
    player.Release();
    Step(3);
    EXPECT_THAT(TheBody()->Attaches(), SizeIs(1));
    EXPECT_EQ(Dna(), dna);
    EXPECT_THAT(Tips(), testing::Not(Contains("+80")));
    EXPECT_TRUE(Near(baseOnScreen(), base, 2));
    Helper()->Close();
    ExpectClosed();
  }
}

// Where the body narrows, a pair taken by its middle and dragged down the side can have the
// pointer on the skin while its base is already past it; it stays on while either is.
TEST_F(EditorTest, AnEyeDraggedDownANarrowingSideStaysWhileThePointerIsOnTheSkin) {
  const Camera& camera = *Camera::Main();
  // Behind the held part as well: the outline of the body itself.
  const auto onTheBody = [&](Vector2 point) {
    const auto hits = Physics::RaycastAll(camera.ScreenPointToRay(point));
    return std::ranges::any_of(hits, [](const RaycastHit& hit) {
      return &hit.collider->GetSceneObject() == &TheBody()->meshRenderer->GetSceneObject();
    });
  };
  for (const bool copy : {false, true}) {
    SCOPED_TRACE(copy ? "the mirror copy" : "the original");
    Open(2500);
    Attach("eye", {-0.6F, 0.4F});
    ASSERT_THAT(TheBody()->Attaches(), SizeIs(1));
    const auto entries = TheBody()->GetSceneObject().GetComponentsInChildren<Body::AttachEntry>();
    ASSERT_THAT(entries, SizeIs(2));
    StepSeconds(0.5F);
    const std::string dna = Dna();
    const Ref<Body::AttachEntry> original = TheBody()->Attaches().at(0)->Entry();
    // Picks the entry for this round whichever order the two come in: entry 0, unless it is the
    // original while the copy is wanted, or the reverse.
    const Ref<Body::AttachEntry> taken =
        (&*entries[0] == &*original) == copy ? entries[1] : entries[0];

    Vector2 centre(0);
    int count = 0;
    Body::ForEachShownVertex(taken->GetSceneObject().GetComponentsInChildren<Renderer>(),
                             Body::BlownOff::Counted, [&](Vector3 world) {
                               centre += Vector2(camera.WorldToScreenPoint(world));
                               ++count;
                             });
    ASSERT_GT(count, 0);
    centre /= static_cast<float>(count);
    // Outward and down the screen, toward the tail, until the pointer is just inside the outline.
    const bool left = centre.x < OnBody({0, 0}).x;
    const Vector2 step(left ? -1 : 1, -5);
    Vector2 pointer = centre;
    player.Press(pointer);
    int moved = 0;
    // Looks one step ahead, so the pointer halts on the last point that is still over the body.
    for (; moved < 60 && onTheBody(pointer + step); ++moved) {
      pointer += step;
      player.MoveTo(pointer);
    }
    // Fewer than 8 moves, 40 pixels down, would hardly reach the narrowing part, and the test
    // would pass without trying it.
    ASSERT_GE(moved, 8) << "down the side";
    player.Release();
    Step(3);
    EXPECT_THAT(TheBody()->Attaches(), SizeIs(1));
    // Both entries must remain, so the pair has neither been taken off nor joined into one.
    EXPECT_THAT(TheBody()->GetSceneObject().GetComponentsInChildren<Body::AttachEntry>(),
                SizeIs(2));
    EXPECT_EQ(Dna(), dna);
    EXPECT_THAT(Tips(), testing::Not(Contains("+30")));
    Helper()->Close();
    ExpectClosed();
  }
}

TEST_F(EditorTest, LeavingTheShapeModeKeepsTheCreatureWhereAndAsLargeAsItWasShown) {
  // In the mode the creature is only ever drawn smaller, so a ring swollen and shrunk back leaves
  // it smaller than it would be fitted afresh.
  const std::pair<const char*, std::function<void()>> roads[] = {
      {"a tap beside it", [this] { player.Click(OnBody({3.5F, 3})); }},
      {"the Paint tab", [this] { player.Click("PaintTab"); }},
      {"a new part",
       [this] {
         player.Press(ScreenPointOf(*Find("Parts/eye")));
         player.MoveTo(OnBody({3.5F, 3}));
       }},
      {"the confirm button", [this] { player.Click("Confirm"); }}};
  Screen::Instance().Resize({400, 1000});
  for (const auto& [road, leave] : roads) {
    SCOPED_TRACE(road);
    Open(1000);
    Attach("qi", {-1.5F, 1.2F});
    Attach("penzui", {-1.5F, -1.2F});
    const float fitted = TheBody()->GetTransform().LossyScale().x;
    player.Click(OnBody({0, 0}));
    // All rings are swollen first and only then shrunk back, so the creature passes through its
    // largest shape.
    for (const float turn : {9.0F, 9.0F, -9.0F, -9.0F}) {
      for (const float y : {2.2F, 1.3F, 0.4F, -0.5F, -1.4F, -2.3F}) {
        player.Click(OnBody({0, y}));
        Wheel(turn);
      }
    }
    Step(2);
    ASSERT_TRUE(Editor()->IsScaleMode());
    // Held directly, because confirming may remove the editor while the body is still on the
    // screen. The loop below ends early once this reference turns false.
    const Ref<Body::BodyController> body = TheBody();
    const float shown = body->GetTransform().LossyScale().x;
    const Vector3 place = body->Position();
    // If the creature were still at its fitted size, keeping it and fitting it afresh would look
    // alike, and the checks below could not tell them apart.
    ASSERT_LT(shown, fitted * 0.95F) << "the swollen creature was drawn smaller";

    leave();
    // Once confirmed, the creature stays on the screen for as long as the editor closes.
    for (int frame = 0; frame < 3 && body; ++frame, Step()) {
      EXPECT_FLOAT_EQ(body->GetTransform().LossyScale().x, shown) << frame;
      EXPECT_TRUE(Near(body->Position(), place, 1e-4F)) << frame;
    }
    // Only the road with the new part still has the pointer down at this point.
    player.Release();
    Helper()->Close();
    ExpectClosed();
  }
}

TEST_F(EditorTest, LeavingTheShapeModeShowsTheShapeThatItBakes) {
  // A ring that its neighbours have swollen, though its own shape is gone.
  EditBiology reopened = EditBiology::First(GameMode::Survival, 1000, record);
  reopened.initBody = std::make_shared<Body::Metadata::BodyMetadata>(
      Body::Metadata::BodyMetadata{.blendShapeWeights = {100, 100, 0, 100, 90, 100}});
  reopened.Invoke();
  StepSeconds(1);
  Attach("qi", {-1.4F, -0.5F});
  Attach("eye", {0.7F, 1.7F});
  player.Click(OnBody({0, 0}));
  player.Click(OnBody({0, -1.4F}));
  Wheel(0.4F);
  StepSeconds(1);
  Screenshot("editor-handles-on-the-outline");
  const auto shown = [] {
    return TheBody()->GetSceneObject().GetComponentsInChildren<Body::AttachEntry>();
  };
  // The knobs are the tallest part of a handle.
  std::vector<Vector3> knobs;
  for (const auto& handle : Find("Handles")->GetComponentsInChildren<SkinnedMeshRenderer>()) {
    const auto vertices = handle->BakeMesh().vertices;
    const auto [low, high] = std::ranges::minmax(vertices, {}, &Vector3::y);
    const Vector3 outer = std::ranges::max(vertices, {}, &Vector3::x);
    const Vector3 centre =
        handle->GetTransform().TransformPoint({outer.x - (high.y - low.y) / 2, 0, 0});
    knobs.push_back(centre);
  }
  // The body alone, as the player saw it.
  for (const auto& shown : Find("Handles")->GetComponentsInChildren<Renderer>())
    shown->SetEnabled(false);
  std::vector<Ref<Renderer>> ofParts;
  // Parts are hidden only for the picture. Their renderers are remembered and switched on again
  // before the mode is left.
  for (const auto& part : shown()) {
    for (const auto& drawn : part->GetSceneObject().GetComponentsInChildren<Renderer>()) {
      drawn->SetEnabled(false);
      ofParts.push_back(drawn);
    }
  }
  // The hidden renderers need a frame to vanish from the picture.
  Step();
  const Bitmap inMode = Capture();
  std::vector<Vector3> parts;
  for (const auto& part : shown()) parts.push_back(part->GetTransform().Position());
  const auto drawn = TheBody()->meshRenderer->BakeMesh().vertices;
  for (const auto& part : ofParts) part->SetEnabled(true);

  player.Click(OnBody({3.5F, 3}));
  ASSERT_FALSE(Editor()->IsScaleMode());
  Step();
  // Compared without a tolerance: leaving the mode may not move a single vertex of what was shown.
  EXPECT_EQ(TheBody()->meshRenderer->BakeMesh().vertices, drawn);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    EXPECT_TRUE(Near(shown().at(i)->GetTransform().Position(), parts[i], 1e-4F)) << i;
  }
  // The baked collider is the body that was shown: the camera's rays meet it exactly where the
  // picture showed skin, away from its edge.
  const Vector3 centre = TheBody()->Position();
  int compared = 0;
  for (int y = 280; y < 630; y += 3) {
    for (int x = 100; x < 440; x += 3) {
      const auto meets = [x, y](int dx, int dy) {
        const Ray ray = Camera::Main()->ScreenPointToRay({x + dx + 0.5F, y + dy + 0.5F});
        const auto hit = Body::ModelUtil::RayCastBody(ray);
        // A hit counts only on an object with a skinned mesh, so a ray that is stopped by
        // something else is not taken for the body.
        return hit && hit->collider->GetSceneObject().GetComponent<SkinnedMeshRenderer>();
      };
      const bool meetsIt = meets(0, 0);
      // A pixel is compared only if the rays 4 pixels away at all four corners agree with its own.
      // This drops the outline, where the picture blends skin and water.
      if (meets(-4, -4) != meetsIt || meets(4, 4) != meetsIt || meets(-4, 4) != meetsIt ||
          meets(4, -4) != meetsIt) {
        continue;
      }
      const Color seen = inMode.At(x, y).ToColor();
      ++compared;
      // Skin is told from the background by its red, which has to exceed its blue by more than
      // 0.15.
      EXPECT_EQ(seen.r > seen.b + 0.15F, meetsIt) << x << ", " << y;
    }
  }
  // The grid has 114 * 117 = 13338 points. Requiring more than 5000 makes sure that skipping has
  // not emptied the comparison.
  EXPECT_GT(compared, 5000);
  // Every knob sits on the outline of its ring or outside it.
  for (const Vector3& knob : knobs) {
    // The outline is the widest of the body's sections at that height, nearer or farther.
    float outline = 0;
    for (float depth = -0.4F; depth <= 0.4F; depth += 0.05F) {
      const Vector3 inward(-glm::sign(knob.x - centre.x), 0, 0);
      // The ray starts one unit outside the knob and runs inward at the knob's height. For a knob
      // to the right of the centre, inward is -1 along x, so the start lies one unit farther
      // right.
      const auto edge = Body::ModelUtil::RayCastBody(
          {Vector3(knob.x, knob.y, centre.z + depth) - inward, inward});
      if (edge) outline = std::max(outline, std::abs(edge->point.x - centre.x));
    }
    // Without a single hit the outline would stay 0 and the next check would pass for any knob.
    EXPECT_GT(outline, 0) << knob.y;
    EXPECT_GE(std::abs(knob.x - centre.x) + 1e-3F, outline) << knob.y;
  }
}

}  // namespace
}  // namespace Ovanta::UI::BiologyEdit
