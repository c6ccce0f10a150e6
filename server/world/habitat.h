/// The map and the food on it. Food grows in a few meadows around the middle, which keeps the
/// species in each other's way on a map that they would otherwise be lost in.
#pragma once

#include <array>
#include <vector>

#include "game/core/numbers/game_config.h"
#include "game/core/numbers/season_setting.h"
#include "server/world/dice.h"

namespace Ovanta::Server {

struct Food {
  int id = 0;
  Config::FoodType type = Config::FoodType::None;
  Point position{};
};

class Habitat {
 public:
  Habitat(const Config::SeasonSetting& setting, Dice& dice);

  void Step();

  /// Creatures and food share one series of ids, which starts at 1.
  int NextId() { return ++_lastId; }
  Point Confine(Point point) const;
  /// What bends a course back to the meadows: nothing among them, and more the farther outside.
  Point Homesickness(Point place) const;
  /// A spot in the meadow where a species starts.
  Point Home(int species);
  /// A spot worth a visit, more likely in a meadow near `from` than in a far one.
  Point Outing(Point from);

  /// In the order of their ids.
  const std::vector<Food>& Foods() const { return _foods; }
  const Food* FindFood(int id) const;
  void RemoveFood(int id);
  /// Leaves meat around `place`, once the client has had time to show the death.
  void LeaveCarcass(Point place, int pieces);

 private:
  struct Crop {
    Config::FoodType type;
    float interval;
    float perInterval;
    int most;
    float elapsed = 0;
    float owed = 0;
  };

  struct Carcass {
    Point place;
    int pieces;
    float delay;
  };

  void Grow(Crop& crop);
  void Sow(Config::FoodType type, int count);
  void Add(Config::FoodType type, Point place);
  Point AnyMeadow();

  const Config::SeasonSetting& _setting;
  Dice& _dice;
  Point _corner;
  float _meadowRadius;
  std::vector<Point> _meadows;  ///< A ring, then the middle.
  std::array<Crop, 2> _crops;
  std::vector<Food> _foods;
  std::vector<Carcass> _carcasses;
  int _lastId = 0;
};

}  // namespace Ovanta::Server
