/*
 * Spawns object trees from JSON templates and checks how includes, references, event handlers,
 * copies and faults come out. The fixture registers three types and adds two assets, and its
 * machine has two levers that include the same lever template. What a lever raises through onPull
 * lands in the pulls of a machine, so that list shows which machine a listener points to.
 */
#include "engine/assets/asset.h"
#include "engine/assets/resources.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The macro makes the enumerator names known to code, so that JSON can say "Right" and a name such
// as "Up" can be refused.
BOOST_DEFINE_ENUM_CLASS(Side, Left, Right)

struct Palette final : Asset {
  static void Describe(TypeBuilder<Palette>& type) {
    type.Base<Asset>().Field("main", &Palette::main);
  }

  Color main;
};

struct Lever final : Component {
  static void Describe(TypeBuilder<Lever>& type) {
    type.Base<Component>()
        .Field("side", &Lever::side)
        .Field("knob", &Lever::knob)
        .Field("palette", &Lever::palette)
        .Field("onPull", &Lever::onPull);
  }

  Side side = Side::Left;
  Ref<Transform> knob;
  std::shared_ptr<Palette> palette;
  Event<int> onPull;
};

struct Machine final : Component {
  static void Describe(TypeBuilder<Machine>& type) {
    type.Base<Component>()
        .Field("levers", &Machine::levers)
        .Handler("OnPull", &Machine::OnPull)
        .Handler("OnName", &Machine::OnName);
  }

  // Notes the count at wake time, which tells whether the references were already filled in by
  // then.
  void OnWake() override { leversAtWake = levers.size(); }
  void OnPull(int value) { pulls.push_back(value); }
  // Takes a string where onPull sends an int, so naming it as a listener is a fault, which the
  // test of broken templates relies on.
  void OnName(const std::string&) {}

  std::vector<Ref<Lever>> levers;
  std::size_t leversAtWake = 0;
  std::vector<int> pulls;
};

class TemplateTest : public Testing::EngineTest {
 protected:
  TemplateTest() {
    RegisterTypes<Palette, Lever, Machine>();
    AddAsset("Test/Warm.json", R"({"asset": "Palette", "main": "#ff0000"})");
    // "Knob" is looked up from the lever's own object, so two includes get two knobs. The single
    // number 2 scales all three axes.
    AddAsset("Test/Lever.json", R"({"Lever": {"knob": "Knob", "palette": "Test/Warm"},
                                    "children": {"Knob": {"scale": 2}}})");
  }

  // Lever A hands on the value it is raised with, while B calls with its fixed 9: raising both
  // with 1 makes pulls 1 and 9.
  Ref<Machine> SpawnMachine() {
    return Spawn(R"({"Machine": {"levers": ["A", "B"]}, "children": {
        "A": {"include": "Test/Lever", "Lever": {"onPull": "OnPull"}},
        "B": {"include": "Test/Lever",
              "Lever": {"side": "Right", "onPull": {"call": "OnPull", "arg": 9}},
              "children": {"Knob": {"position": [0, 1]}}}}})")
        ->GetComponent<Machine>();
  }
};

TEST_F(TemplateTest, IncludedTemplatesKeepTheirOwnReferencesAndCanBeOverridden) {
  const Ref<Machine> machine = SpawnMachine();
  ASSERT_EQ(machine->leversAtWake, 2U);
  const Lever& a = *machine->levers[0];
  const Lever& b = *machine->levers[1];

  EXPECT_EQ(a.side, Side::Left);
  EXPECT_EQ(b.side, Side::Right);
  EXPECT_EQ(b.knob, machine->GetTransform().Find("B/Knob"));
  EXPECT_EQ(b.knob->LocalPosition(), kUp);
  EXPECT_EQ(b.knob->LocalScale(), Vector3(2));
  EXPECT_EQ(a.palette, b.palette);
  EXPECT_EQ(a.palette->main, (Color{1, 0, 0, 1}));
}

TEST_F(TemplateTest, ACopyRemapsReferencesAndListenersInsideItsTreeOnly) {
  const Ref<Machine> original = SpawnMachine();
  const Ref<Machine> copy = Instantiate(original);
  for (const Ref<Lever>& lever : copy->levers) {
    // Clear drops the listener added in code but keeps the one from the template, since the raise
    // still reaches the pulls of the copy.
    lever->onPull.Add([](int) { ADD_FAILURE(); });
    lever->onPull.Clear();
    lever->onPull(1);
  }
  EXPECT_THAT(copy->pulls, ElementsAre(1, 9));
  EXPECT_TRUE(original->pulls.empty());

  // The machine lies outside the copied lever, so the listener still points to the original, whose
  // pulls get the 2. The knob lies inside, so the copy has its own.
  const Ref<Lever> loose = Instantiate(original->levers[0]);
  loose->onPull(2);
  EXPECT_EQ(loose->knob, loose->GetTransform().Find("Knob"));
  EXPECT_THAT(original->pulls, ElementsAre(2));
}

TEST_F(TemplateTest, ABrokenTemplateNamesItsFileAndObjectAndLeavesNothing) {
  const std::pair<std::string, std::string> cases[] = {
      {R"("Gadget": {})", "Gadget"},
      {R"("colour": 1)", "colour"},
      {R"("Lever": {"handle": 1})", "handle"},
      {R"("Lever": {"side": "Up"})", "Up"},
      {R"("Lever": {"knob": "Nobody"})", "Nobody"},
      {R"("Lever": {"palette": "Test/Cold"})", "Test/Cold"},
      {R"("Lever": {"onPull": "OnPush"})", "OnPush"},
      {R"("Lever": {"onPull": "OnName"})", "OnName"},
      {R"("include": "Test/Missing")", "Test/Missing"},
      {R"("include": "Test/Broken")", "includes itself"},
  };
  for (const auto& [fault, mention] : cases) {
    // Replacing the asset under one name for each fault also lets the last case include the very
    // file it stands in.
    AddAsset("Test/Broken.json", R"({"Machine": {}, "children": {"Bad": {)" + fault + "}}}");
    EXPECT_THAT([] { Resources::Load<SceneObject>("Test/Broken"); },
                ThrowsMessage<AssetError>(AllOf(HasSubstr("Test/Broken.json"),
                                                HasSubstr("Broken/Bad"), HasSubstr(mention))));
    EXPECT_TRUE(Scene::Instance().Roots().empty());
  }
}

TEST_F(TemplateTest, PathsResolveInTheIndexOnlyAndByType) {
  EXPECT_THAT(Resources::List("Test"), ElementsAre("Test/Lever", "Test/Warm"));
  // As a file path this would lead to Warm, but names are matched as written.
  EXPECT_FALSE(Resources::Load<Palette>("Test/../Test/Warm"));
  EXPECT_FALSE(Resources::Load<Palette>("Test/Lever"));
  EXPECT_FALSE(Resources::Load<SceneObject>("Test/Warm"));

  // A weak pointer keeps nothing alive, so the palette lasts only because the resources hold it
  // until UnloadUnused.
  const std::weak_ptr unused = Await(Resources::LoadAsync("Test/Warm", &TypeOf<Palette>()));
  EXPECT_FALSE(unused.expired());
  Resources::UnloadUnused();
  EXPECT_TRUE(unused.expired());
}

}  // namespace
}  // namespace Engine
