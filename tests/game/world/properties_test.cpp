/*
 * Checks the figures computed from a body's size and parts, using a small set of numbers that the
 * fixture imports for one game mode. A PropertyTemplate gathers the figures, and each is worked
 * out from the imported numbers when it is first read. The fixture and the game share those
 * numbers, so a test can change them after the import. The random tips are checked here as well.
 */
#include <set>

#include "game/core/config/client_config.h"
#include "game/world/properties/property_template.h"
#include "game/world/records/game_tips.h"
#include "tests/game/support/game_test.h"

namespace Ovanta::GamePlay {
namespace {

using namespace Body::Metadata;
using Property::PropertyData;

// The one mode that gets numbers. Battle has none, which the test of unknown modes relies on.
constexpr GameMode kMode = GameMode::Survival;

class PropertyTest : public Testing::GameTest {
 protected:
  PropertyTest() {
    numbers->attaches.attaches.resize(4);
    const std::tuple<const char*, float, const char*> parts[]{{"zui1", 0.5F, "attack"},
                                                              {"zui2", 1.5F, "attack, sight"},
                                                              {"eye", 3, "sight"},
                                                              {"qi", 10, "moveSpeed"}};
    for (std::size_t i = 0; i < std::size(parts); ++i) {
      Config::AttachDataEntity& entry = numbers->attaches.attaches[i];
      // The order name, rate, tags must match the order in the tuples above.
      std::tie(entry.name, entry.rate, entry.tags) = parts[i];
      entry.price = 7;
    }
    Game::Config()->ImportConfigs({{kMode, numbers}});
  }

  static SharedBody BodyOf(int gear, const std::vector<std::string>& parts) {
    const auto body = std::make_shared<BodyMetadata>(BodyMetadata{.sizeGear = gear});
    for (const std::string& part : parts) body->attacheMetas.emplace_back().attachType = part;
    return body;
  }

  // Game::Config() holds this same object, so a later change reaches any figure not yet computed.
  std::shared_ptr<Config::GameConfig> numbers = std::make_shared<Config::GameConfig>();
};

TEST_F(PropertyTest, FollowFromTheSizeAndTheParts) {
  const PropertyTemplate all(kMode, BodyOf(10, {"zui1", "zui2", "eye", "eye", "qi"}), true);
  EXPECT_EQ(all.size.Value(), 200);
  EXPECT_EQ(all.sizeGear.ToString(), "10");
  // Five parts at 7 make 35, and the 10 gears the other 3000, or 300 each.
  EXPECT_EQ(all.dnaUsed.Value(), 3035);
  // The speed is the 0.7 of a bare body plus 0.7071068, which is the 10 of "qi" over the square
  // root of the size, 200.
  const std::pair<PropertyData<float>, float> figures[]{
      {all.attack, 2},   {all.speed, 1.4071068F}, {all.vision, 6},
      {all.defence, 6},  {all.life, 2500},        {all.hp, 30},
      {all.energy, 130}, {all.breedSpeed, 1100},  {all.basicConsume, 0.35F}};
  for (const auto& [figure, expected] : figures) {
    EXPECT_FLOAT_EQ(figure.Value(), expected) << figure.propertyName.value;
  }
  // Whole minutes, with the rest dropped: 2500 seconds are 41 minutes and 40 seconds, 1100 are 18
  // and 20.
  EXPECT_EQ(all.life.ToString(), "41min");
  EXPECT_EQ(all.breedSpeed.ToString(), "18min");
  EXPECT_EQ(all.diet.ToString(), "3");
  EXPECT_EQ(PropertyData<>::Diet(kMode, BodyOf(0, {"zui2"})).ToString(), "Carnivores");
  EXPECT_EQ(PropertyData<>::Speed(kMode, BodyOf(0, {})).ToString(), "0.7");
  // The product is beyond an int, so the result stops at the largest int and does not wrap to a
  // negative price.
  EXPECT_EQ(PropertyData<>::DnaUsed(kMode, BodyOf(2'000'000'000, {})).Value(), 2'147'483'647);
}

TEST_F(PropertyTest, AreComputedWhenFirstReadAndKeptUntilRecalculated) {
  PropertyTemplate all(kMode, BodyOf(1, {}));
  // Copied before the first read, so the copy has no value yet. It computes its own later, with
  // the price at 6, while the original keeps the 5 it read first.
  const auto earlyCopy = all.dnaUsed;
  numbers->size.gearPrice = 5;
  EXPECT_EQ(all.dnaUsed.Value(), 5);
  numbers->size.gearPrice = 6;
  EXPECT_EQ(all.dnaUsed.Value(), 5);
  EXPECT_EQ(earlyCopy.Value(), 6);
  all.Calculate();
  EXPECT_EQ(all.dnaUsed.Value(), 6);
}

TEST_F(PropertyTest, AnUnknownPartOrModeFailsOnlyWhatReadsIt) {
  // Making the template throws nothing; the unknown part is met when a figure that needs it is
  // read. The life does not depend on it here.
  const PropertyTemplate odd(kMode, BodyOf(0, {"wing"}));
  EXPECT_THROW(odd.dnaUsed.Value(), std::out_of_range);
  EXPECT_THROW(odd.vision.Value(), std::out_of_range);
  EXPECT_EQ(odd.life.ToString(), "25min");
  const PropertyTemplate elsewhere(GameMode::Battle, BodyOf(3, {}));
  EXPECT_THROW(elsewhere.size.Value(), std::out_of_range);
  EXPECT_EQ(elsewhere.sizeGear.Value(), 3);
}

TEST_F(PropertyTest, EveryTipComesUpAndHasAText) {
  std::set<std::string> tips;
  // If the 15 tips are equally likely, 1000 draws miss one with a chance of about 1 in 10 to the
  // 28th.
  for (int draw = 0; draw < 1000; ++draw) tips.insert(GameTips::GetRandom());
  EXPECT_EQ(tips.size(), 15U);
  EXPECT_FALSE(tips.contains(""));
}

}  // namespace
}  // namespace Ovanta::GamePlay
