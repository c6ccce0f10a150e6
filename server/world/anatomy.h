/// A body as the simulation sees it: its size and parts, and the abilities that follow from them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/numbers/game_config.h"

namespace Ovanta::Server {

/// The names are those of the client's body description.
struct BodyPart {
  std::string attachType;
  int hash = 0;         ///< What events call the part.
  float bodyAngle = 0;  ///< Degrees from the head.
};

struct Anatomy {
  int sizeGear = 0;
  std::vector<BodyPart> attacheMetas;
};

/// The DNA that a body takes, or nothing when a species with `dna` in all cannot have it: it is too
/// dear, its size is out of range, or a part is unknown or still locked.
std::optional<int> CostWithin(const Anatomy& anatomy, int dna, const Config::GameConfig& game);

struct Traits {
  /// Every part must be in the table.
  static Traits Of(const Anatomy& anatomy, const Config::GameConfig& game);

  /// The part that eats this kind of food.
  std::optional<int> MouthFor(Config::FoodType type) const {
    return type == Config::FoodType::Grass ? grazingMouth : jaws;
  }

  int size = 0;
  float reach = 0;  ///< From the middle of the body to its mouth.
  float speed = 0;
  float turnRate = 0;  ///< Radians a second.
  float sight = 0;
  float attack = 0;
  float health = 0;
  float energy = 0;
  float life = 0;
  float consumption = 0;  ///< Energy a second.
  float breedInterval = 0;
  std::optional<int> grazingMouth;
  std::optional<int> jaws;
  std::vector<int> weapons;  ///< Jaws and spikes. Without any, a creature never strikes.
};

}  // namespace Ovanta::Server
