/*
 * Keeps the food of a map centred on the origin. The constructor lays out the meadows and sows the
 * first food; after that `Step` grows the crops and turns carcasses whose delay is over into meat.
 * New food passes through `Add`, which appends it under a rising id and so keeps `_foods` sorted
 * for `FindFood`. The dice are shared with the caller, so changing the number or order of draws
 * changes everything drawn later.
 */
#include "server/world/habitat.h"

#include <algorithm>

#include <glm/common.hpp>

#include "server/rules.h"

namespace Ovanta::Server {
namespace {

using Config::FoodType;

constexpr int kRingMeadows = 6;
// Shares of the way from the middle of the map to its edge.
constexpr float kRingRadius = 0.4F;
constexpr float kMeadowRadius = 0.2F;

/// Of the first food, one piece in this many lies anywhere, so that the outskirts are not bare.
constexpr int kStrayOneIn = 5;
/// Carcasses add to the food beyond what grows, but not without end.
constexpr std::size_t kMostFood = 5000;

}  // namespace

// `_meadowRadius` is computed from `_corner`, which must therefore stay declared before it.
Habitat::Habitat(const Config::SeasonSetting& setting, Dice& dice)
    : _setting(setting),
      _dice(dice),
      _corner(Point(setting.mapWidth, setting.mapHeight) / 2.0F),
      _meadowRadius(kMeadowRadius * std::min(_corner.x, _corner.y)),
      _crops{{{FoodType::Grass, setting.grassSpawnInterval, setting.grassMaxSpawnRound,
               setting.grassMaxCount},
              {FoodType::Meat, setting.meatSpawnInterval, setting.meatMaxSpawnRound,
               setting.meatMaxCount}}} {
  const float first = dice.Between(0, kFullTurn);
  for (int i = 0; i < kRingMeadows; ++i) {
    const float angle = first + kFullTurn * static_cast<float>(i) / kRingMeadows;
    _meadows.push_back(dice.Around(Direction(angle) * _corner * kRingRadius, _meadowRadius / 3));
  }
  // The meadows must be complete before `Sow`, which picks among them.
  _meadows.emplace_back(0, 0);
  Sow(FoodType::Grass, setting.grassCountBegin);
  Sow(FoodType::Meat, setting.meatCountBegin);
}

void Habitat::Step() {
  for (Crop& crop : _crops) Grow(crop);
  for (Carcass& carcass : _carcasses) {
    carcass.delay -= kFrameTime;
    if (carcass.delay > 0) continue;
    for (int i = 0; i < carcass.pieces; ++i) Add(FoodType::Meat, _dice.Around(carcass.place, 0.8F));
  }
  // The same test as in the loop, so a carcass yields its meat once.
  std::erase_if(_carcasses, [](const Carcass& carcass) { return carcass.delay <= 0; });
}

Point Habitat::Confine(Point point) const { return glm::clamp(point, -_corner, _corner); }

// Zero up to half way to the edge; at the edge 2 * (1 - 0.5) = 1, a pull right back to the middle.
Point Habitat::Homesickness(Point place) const {
  const float astray = glm::length(place / _corner) - (kRingRadius + kMeadowRadius / 2);
  return -place * std::max(2 * astray, 0.0F);
}

// With seven meadows, species 7 shares that of species 0.
Point Habitat::Home(int species) {
  return _dice.Around(_meadows[species % _meadows.size()], _meadowRadius / 2);
}

// A far meadow is chosen only when both draws are far.
Point Habitat::Outing(Point from) {
  const Point one = AnyMeadow();
  const Point other = AnyMeadow();
  const bool isNearer = SquareDistance(from, one) < SquareDistance(from, other);
  return _dice.Around(isNearer ? one : other, _meadowRadius);
}

const Food* Habitat::FindFood(int id) const {
  // For a missing id this lands on the next higher one, hence the comparison below.
  const auto found = std::ranges::lower_bound(_foods, id, {}, &Food::id);
  return found != _foods.end() && found->id == id ? &*found : nullptr;
}

void Habitat::RemoveFood(int id) {
  std::erase_if(_foods, [id](const Food& food) { return food.id == id; });
}

void Habitat::LeaveCarcass(Point place, int pieces) {
  _carcasses.push_back({place, pieces, _setting.beMeatOnDeadDelay});
}

void Habitat::Grow(Crop& crop) {
  crop.elapsed += kFrameTime;
  if (crop.elapsed < crop.interval) return;
  crop.elapsed = 0;
  const auto room = crop.most - std::ranges::count(_foods, crop.type, &Food::type);
  // Fractions carry over: at 0.4 an interval, the third brings 1.2, so one piece grows and 0.2
  // stays owed. Carcass meat counts too, and may make `room` negative, which clears the debt.
  crop.owed = std::max(0.0F, std::min(crop.owed + crop.perInterval, static_cast<float>(room)));
  for (; crop.owed >= 1; --crop.owed) Add(crop.type, _dice.Around(AnyMeadow(), _meadowRadius));
}

void Habitat::Sow(FoodType type, int count) {
  for (int i = 1; i <= count; ++i) {
    // Braces fix the order of the two draws, x before y.
    Add(type, i % kStrayOneIn == 0 ? Point{_dice.Between(-1, 1), _dice.Between(-1, 1)} * _corner
                                   : _dice.Around(AnyMeadow(), _meadowRadius));
  }
}

void Habitat::Add(FoodType type, Point place) {
  // At the limit the piece is dropped and no id is used up.
  if (_foods.size() < kMostFood) _foods.push_back({NextId(), type, Confine(place)});
}

Point Habitat::AnyMeadow() { return _meadows[_dice.Below(static_cast<int>(_meadows.size()))]; }

}  // namespace Ovanta::Server
