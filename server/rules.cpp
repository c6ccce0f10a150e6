#include "server/rules.h"

#include <map>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "server/storage.h"

namespace Ovanta::Server {
namespace {

namespace fs = std::filesystem;

const std::map<std::string, std::string_view> kShipped = {
#include "server/shipped_settings.inc"
};

template <class Record>
void Load(Record& record, Mode mode, const std::string& file,
          const std::optional<fs::path>& overrides) {
  const std::string names[] = {file, (mode == Mode::Survival ? "survival/" : "battle/") + file};
  for (const std::string& name : names) {
    if (kShipped.contains(name)) record.Overwrite(kShipped.at(name));
  }
  for (const std::string& name : names) {
    const auto text = overrides ? ReadIfPresent(*overrides / name) : std::nullopt;
    try {
      if (text) record.Overwrite(*text);
    } catch (const std::invalid_argument& error) {
      throw std::runtime_error(fmt::format("{}: {}", (*overrides / name).string(), error.what()));
    }
  }
}

void Require(std::string_view key, double value, double least, double most) {
  if (value >= least && value <= most) return;
  throw std::runtime_error(
      fmt::format("The setting {} is {}, but must be from {} to {}", key, value, least, most));
}

// These bounds keep the simulation's counts, sums and loops small. The other numbers only ever
// reach floating-point arithmetic whose results are clamped.
constexpr int kMostPoints = 100'000;

void Check(const Config::SeasonSetting& season) {
  constexpr int kHour = 3600;
  constexpr int kMostFood = 2000;
  // A client buffers two seconds of frames before it shows any.
  Require("roundTime", season.roundTime, 3, 24 * kHour);
  Require("waitGamerJoinSecs", season.waitGamerJoinSecs, 0, kHour);
  Require("waitGameBeginSecs", season.waitGameBeginSecs, 0, kHour);
  Require("maxTeam", season.maxTeam, 1, 16);
  Require("teamMonsterCnt", season.teamMonsterCnt, 1, 20);
  Require("decisionPeriod", season.decisionPeriod, 1, kHour);
  Require("mapWidth", season.mapWidth, 4, 1000);
  Require("mapHeight", season.mapHeight, 4, 1000);
  Require("grassCountBegin", season.grassCountBegin, 0, kMostFood);
  Require("grassMaxCount", season.grassMaxCount, 0, kMostFood);
  Require("meatCountBegin", season.meatCountBegin, 0, kMostFood);
  Require("meatMaxCount", season.meatMaxCount, 0, kMostFood);
  Require("seasonInitDNAs' length", static_cast<double>(season.seasonInitDNAs.size()), 1, 100);
  for (const int dna : season.seasonInitDNAs) Require("seasonInitDNAs", dna, 0, kMostPoints);
  for (const int score : season.rankScores) Require("rankScores", score, 0, kMostPoints);
}

void Check(const Config::GameConfig& game) {
  Require("size.defaultSize", game.size.defaultSize, 1, 10'000);
  Require("size.sizeGearIncrement", game.size.sizeGearIncrement, 0, 1000);
  Require("size.maxSizeGear", game.size.maxSizeGear, 0, 100);
  Require("size.minSizeGear", game.size.minSizeGear, 0, game.size.maxSizeGear);
  Require("size.gearPrice", game.size.gearPrice, 0, kMostPoints);
  for (const auto& part : game.attaches.attaches) Require("price", part.price, 0, kMostPoints);
  for (const auto& food : game.foods.foods) Require("dna", food.dna, 0, kMostPoints);
}

}  // namespace

Rules::Rules(Mode mode, const std::optional<fs::path>& overrides) : mode(mode) {
  Load(game, mode, "game.json", overrides);
  Load(season, mode, "season.json", overrides);
  Check(game);
  Check(season);
  game.Initialize();
}

}  // namespace Ovanta::Server
