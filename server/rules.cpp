/*
 * Builds the settings of one mode in layers and refuses numbers out of bounds. For each of the two
 * records, Load puts the shipped text and then the override files on top of each other, and Check
 * looks at the merged result, whichever layer a number came from. Initialize runs last, on a game
 * that has passed. A failed check leaves the constructor as an exception, so no Rules object
 * exists with such numbers.
 */
#include "server/rules.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "server/log.h"
#include "server/storage.h"

namespace Ovanta::Server {
namespace {

namespace fs = std::filesystem;

// The included file supplies the entries, from names such as "battle/game.json" to the text of the
// settings. Load builds its names in the same form.
const std::map<std::string, std::string_view> kShipped = {
#include "server/shipped_settings.inc"
};

/// The keys of `given` that `known` lacks, below objects and the objects of lists too, as paths.
void FindUnknown(const nlohmann::json& given, const nlohmann::json& known, const std::string& path,
                 std::vector<std::string>& unknown) {
  // The first known element stands for the shape of them all. When the known list is empty there
  // is nothing to compare with, and the given elements are passed over.
  if (given.is_array() && known.is_array() && !known.empty()) {
    for (const nlohmann::json& element : given) FindUnknown(element, known.front(), path, unknown);
  }
  if (!given.is_object() || !known.is_object()) return;
  for (const auto& [key, value] : given.items()) {
    const std::string at = path.empty() ? key : path + "." + key;
    if (known.contains(key)) {
      FindUnknown(value, known[key], at, unknown);
    } else {
      // An unknown key is not searched further, so it is reported once, without the keys below it:
      // "b" inside a known "a" gives "a.b".
      unknown.push_back(at);
    }
  }
}

/// A key that is spelt wrong would otherwise leave its setting as shipped without a word. Both
/// modes read the files that they share, and each file is warned of once.
template <class Record>
void WarnOfUnknownKeys(const Record& record, const std::string& text, const fs::path& file) {
  static std::set<fs::path> warned;
  if (warned.contains(file)) return;
  std::vector<std::string> unknown;
  // The record's own JSON serves as the list of known keys, so there is no second list to keep up
  // to date. With exceptions turned off, text that does not parse gives a discarded value, in
  // which FindUnknown finds nothing.
  FindUnknown(nlohmann::json::parse(text, nullptr, false), nlohmann::json::parse(record.ToJson()),
              "", unknown);
  if (unknown.empty()) return;
  // Remembered only once something unknown was found. The set lasts as long as the program, so
  // loading the second mode does not repeat the warning for a shared file.
  warned.insert(file);
  Log::Warn(fmt::format("{}: {} {} not a setting, and left out", file.string(),
                        fmt::join(unknown, ", "), unknown.size() == 1 ? "is" : "are"));
}

// Later layers win. For battle the order is the shipped game.json, the shipped battle/game.json,
// then the same two names in the overrides. A key in the overrides' shared file therefore also
// beats the shipped battle one.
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
      if (!text) continue;
      record.Overwrite(*text);
      WarnOfUnknownKeys(record, *text, *overrides / name);
    } catch (const std::invalid_argument& error) {
      // Whatever throws inside the try comes after the test of `text`, which is set only when
      // there are overrides, so they can be dereferenced here.
      throw std::runtime_error(fmt::format("{}: {}", (*overrides / name).string(), error.what()));
    }
  }
}

// Both bounds are included. The test asks whether the value is inside, not outside, so that NaN,
// which fails every comparison, is refused too.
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
  // Each element is checked by itself, but the message names only the list and the value, not the
  // position.
  for (const int dna : season.seasonInitDNAs) Require("seasonInitDNAs", dna, 0, kMostPoints);
  for (const int score : season.rankScores) Require("rankScores", score, 0, kMostPoints);
}

void Check(const Config::GameConfig& game) {
  Require("size.defaultSize", game.size.defaultSize, 1, 10'000);
  Require("size.sizeGearIncrement", game.size.sizeGearIncrement, 0, 1000);
  Require("size.maxSizeGear", game.size.maxSizeGear, 0, 100);
  // The upper bound is the maximum checked just above, which keeps the two in order: with a
  // maxSizeGear of 5, a minSizeGear of 6 is refused as not being from 0 to 5.
  Require("size.minSizeGear", game.size.minSizeGear, 0, game.size.maxSizeGear);
  Require("size.gearPrice", game.size.gearPrice, 0, kMostPoints);
  for (const auto& part : game.attaches.attaches) Require("price", part.price, 0, kMostPoints);
  for (const auto& food : game.foods.foods) Require("dna", food.dna, 0, kMostPoints);
}

}  // namespace

// Both records are loaded before either is checked, so a file that fails to load is reported ahead
// of a number out of bounds.
Rules::Rules(Mode mode, const std::optional<fs::path>& overrides) : mode(mode) {
  Load(game, mode, "game.json", overrides);
  Load(season, mode, "season.json", overrides);
  Check(game);
  Check(season);
  game.Initialize();
}

}  // namespace Ovanta::Server
