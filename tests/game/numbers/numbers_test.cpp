/*
 * Pins down the numeric configuration: what the formulas give, how JSON is merged over defaults,
 * how copies are linked to their own tables, and how bad input is met. A config comes from JSON
 * first and needs initializing before its formulas can be used. The season settings at the end
 * need no such step.
 */
#include <cmath>
#include <limits>
#include <memory>

#include <gmock/gmock.h>

#include "game/core/numbers/game_config.h"
#include "game/core/numbers/season_setting.h"

namespace Ovanta::Config {
namespace {

using testing::ElementsAre;

TEST(GameConfig, FormulasGiveTheKnownValues) {
  GameConfig config = GameConfig::FromJson("{}");
  EXPECT_THROW(config.energy.Calc(100), std::logic_error);
  config.Initialize();

  const struct {
    int size;
    float energy, born, health, life, breed, consume;
  } rows[] = {{100, 80, 40, 10, 1500, 600, 0.3F},
              {110, 95, 47, 16.324555F, 1510, 605, 0.305F},
              {200, 130, 65, 30, 2500, 1100, 0.35F}};
  for (const auto& row : rows) {
    EXPECT_EQ(config.energy.Calc(row.size), row.energy);
    EXPECT_EQ(config.energy.Born(row.size), row.born);
    EXPECT_FLOAT_EQ(config.health.Calc(row.size), row.health);
    EXPECT_FLOAT_EQ(config.life.Calc(row.size), row.life);
    EXPECT_FLOAT_EQ(config.breed.Calc(row.size), row.breed);
    EXPECT_FLOAT_EQ(config.consume.Calc(row.size), row.consume);
  }
  EXPECT_FLOAT_EQ(config.moveSpeed.Calc(400, 3), 0.85F);
  EXPECT_EQ(config.size.Gear(95), 0);
  EXPECT_EQ(config.size.Gear(130), 3);
}

TEST(GameConfig, ACopyCountsFromItsOwnTable) {
  // With the base moved to 110, size 110 must give the 80 energy that size 100 gives by default.
  // That shows which table a copy counts from.
  auto original = std::make_unique<GameConfig>(GameConfig::FromJson(R"({"size": {"ibase": 110}})"));
  const GameConfig unlinked = *original;
  EXPECT_THROW(unlinked.energy.Calc(110), std::logic_error);

  original->Initialize();
  const GameConfig copy = *original;
  GameConfig assigned;
  assigned = *original;
  // Destroying the original before the checks shows that neither the copy constructor nor the
  // assignment left a link into it.
  original.reset();
  EXPECT_EQ(copy.energy.Calc(110), 80);
  EXPECT_EQ(assigned.energy.Calc(110), 80);
}

TEST(GameConfig, JsonIsReadOverTheDefaultsAndWrittenBack) {
  // The text is parsed, written and parsed again, so a value lost in writing would fail the checks
  // below. The unknown "extra" must not make parsing fail.
  GameConfig config = GameConfig::FromJson(GameConfig::FromJson(R"({"size": {"ibase": 110},
      "attaches": {"attaches": [{"name": "eye", "tags": "attack, sight,"}]},
      "foods": {"foods": [{"name": "meat", "type": 2, "dna": 7}]}, "extra": 1})")
                                               .ToJson());
  config.Initialize();

  EXPECT_EQ(config.size.gearPrice, 300);
  EXPECT_EQ(config.energy.Calc(110), 80);
  // The tags are cut at the commas without trimming: the trailing comma gives the empty one, and "
  // sight" keeps its space.
  EXPECT_THAT(config.attaches.Find("eye")->SplitTag(), ElementsAre("", " sight", "attack"));
  EXPECT_EQ(config.foods.Find(FoodType::Meat)->dna, 7);
  EXPECT_EQ(config.foods.Find("grass"), nullptr);
}

TEST(GameConfig, BadTextsFailAndExtremeNumbersStayHarmless) {
  // In turn: no JSON at all, a number where an object belongs, a number too big for an int, and
  // nesting deep enough to exhaust a careless recursive parser.
  for (const std::string& text :
       {std::string("no"), std::string(R"({"size": 3})"), std::string(R"({"size": {"min": 1e20}})"),
        std::string(99999, '[')}) {
    EXPECT_THROW(GameConfig::FromJson(text), std::invalid_argument);
  }
  GameConfig config = GameConfig::FromJson(R"({"size": {"sizeGearIncrement": 0}})");
  config.Initialize();
  const int lowest = std::numeric_limits<int>::min();
  EXPECT_EQ(config.size.Gear(500), 0);
  EXPECT_EQ(config.energy.Calc(lowest), 80);
  EXPECT_TRUE(std::isfinite(config.moveSpeed.Calc(0, 3)));
}

TEST(SeasonSetting, ColoursWrapAroundAndCellsAreBounded) {
  SeasonSetting setting = SeasonSetting::FromJson(
      R"({"mapWidth": 3, "mapHeight": 5, "teamColors": [{"r": 0}, {"r": 1}, {"r": 2}]})");
  EXPECT_EQ(setting.roundTime, 1200);
  // Each colour's red equals its index, so red tells which was picked. With three colours, 4 wraps
  // to 1, -1 to the last, 2, and -3 to 0.
  for (const auto& [index, red] : {std::pair(4, 1), {-1, 2}, {-3, 0}}) {
    EXPECT_EQ(setting.GetTeamColor(index).r, red);
  }
  EXPECT_EQ(setting.Cells().size(), 15U);
  // Each side fits an int, but their product, 4e18 cells, must be refused.
  EXPECT_THROW(SeasonSetting::FromJson(R"({"mapWidth": 2e9, "mapHeight": 2e9})").Cells(),
               std::length_error);
}

}  // namespace
}  // namespace Ovanta::Config
