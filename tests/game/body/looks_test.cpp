/*
 * Checks how colours and patterns reach the materials of a small object with one dyed and one
 * plain child. The fixture is itself the texture provider that SetColor and SetPattern work on,
 * and its callbacks note each id they find. The tests then read the children's materials, or those
 * notes, to see what arrived.
 */
#include "engine/assets/resources.h"
#include "engine/render/renderer.h"
#include "game/body/looks/colorable_material.h"
#include "game/core/config/look_data_sets.h"
#include "game/game_types.h"
#include "tests/support/engine_test.h"

namespace Ovanta::Body {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

class LooksTest : public Testing::EngineTest, public IColorableTextureProvider {
 protected:
  LooksTest() {
    RegisterGameTypes();
    object = Spawn(R"({"ColorableMaterial": {}, "children": {
        "Dyed": {"MeshRenderer": {"material": "Body/Materials/Skin"}},
        "Plain": {"MeshRenderer": {"material": {"shader": "Shaders/Lit"}}}}})");
  }

  Ref<Body::ColorableMaterial> ColorableMaterial() const override {
    return object->GetComponent<Body::ColorableMaterial>();
  }
  // The id is read back from the material component during the callback, so the new value must be
  // stored before the provider is told.
  void OnSetColor() override { heard.push_back(ColorableMaterial()->Color().colorId); }
  void OnSetPattern() override { heard.push_back(ColorableMaterial()->Pattern().id); }

  const Material& MaterialOf(std::string_view child) const {
    return *object->GetTransform().Find(child)->GetComponent<Renderer>()->SharedMaterial();
  }

  Ref<SceneObject> object;
  std::vector<std::string> heard;
};

TEST_F(LooksTest, ABlackColourGivesWayToTheOther) {
  for (const auto& [from, to, first, second] :
       std::vector<std::array<Color, 4>>{{kRed, kGreen, kRed, kGreen},
                                         {kBlack, kGreen, kGreen, kGreen},
                                         {kGreen, kBlack, kGreen, kGreen},
                                         {kBlack, kBlack, kBlack, kBlack}}) {
    const ColorScheme scheme{"id", from, to};
    SetColor(*this, scheme);
    EXPECT_EQ(MaterialOf("Dyed").GetColor("_Color1"), first);
    EXPECT_EQ(MaterialOf("Dyed").GetColor("_Color2"), second);
    // The replacement for black reaches the material only; the component still reports the scheme
    // as it was given.
    EXPECT_EQ(ColorableMaterial()->Color(), scheme);
  }
}

TEST_F(LooksTest, OnlyItsOwnDyeMaterialsChangeOrThoseItIsGiven) {
  ColorableMaterial()->SetBrightness(1.5F);
  EXPECT_EQ(MaterialOf("Dyed").GetFloat("_Brightness"), 1.5F);
  EXPECT_EQ(MaterialOf("Plain").GetFloat("_Brightness"), 0);
  // The loaded asset keeps its 1, so the dyed child must be drawn with a copy of its own.
  EXPECT_EQ(Resources::Load<Material>("Body/Materials/Skin")->GetFloat("_Brightness"), 1);

  const auto given = std::make_shared<Material>();
  ColorableMaterial()->SetMaterial({given});
  Step();
  ColorableMaterial()->SetBrightness(2);
  EXPECT_EQ(given->GetFloat("_Brightness"), 2);
  // The given list takes the place of the earlier one: the child's material stays at 1.5 while the
  // given one goes to 2.
  EXPECT_EQ(MaterialOf("Dyed").GetFloat("_Brightness"), 1.5F);
}

TEST_F(LooksTest, AKeyNamesABuiltInEntryOrFallsBackToTheDefault) {
  SetColor(*this, "A5F7DD-22AEBB");
  SetColor(*this, "");
  // A key has to match an entry's name as a whole; this one ends in a known name and still yields
  // the default, "spots".
  SetPattern(*this, "../tiger");
  SetPattern(*this, "tiger");
  EXPECT_THAT(heard, testing::ElementsAre("A5F7DD-22AEBB", "FFBE82-E8506B", "spots", "tiger"));
  EXPECT_EQ(MaterialOf("Dyed").GetTexture("_DyeTex")->Name(), "tiger");
}

TEST_F(LooksTest, AnIdSpellsOutItsColours) {
  // Channels are held to the range 0 to 1 before they are written: 2 becomes FF, -1 becomes 00,
  // and 0.5 is 127.5 of 255, rounded up to 80. Alpha is left out.
  ColorScheme unnamed{"", {2, -1, 0.5F, 0}, {0, 0, 1, 1}};
  unnamed.ValidateId();
  EXPECT_EQ(unnamed.colorId, "FF0080-0000FF");
  for (const auto& scheme : Resources::Load<Config::ColorDataSet>("Configs/ColorConfig")->colors) {
    EXPECT_EQ(scheme.colorId, ColorScheme::CreateDefaultColorId(scheme.from, scheme.to));
  }
}

}  // namespace
}  // namespace Ovanta::Body
