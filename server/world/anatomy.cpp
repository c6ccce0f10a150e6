/*
 * Prices a body against a species' DNA and derives its abilities from its size, its parts and the
 * game's settings. `CostWithin` accepts parts of any name and turns away unknown ones, while
 * `Traits::Of` looks them up unchecked, so a body should pass the first before it reaches the
 * second.
 */
#include "server/world/anatomy.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

namespace Ovanta::Server {
namespace {

/// Half the length that the client gives a body at gear 0.
constexpr float kBaseReach = 0.6F;

/// Whatever the settings say, a trait is a finite number that is not negative.
float Sane(float value) { return value > 0 ? std::min(value, 1e6F) : 0; }

// The upper bound is applied last and wins if the two cross. A value that is not a number passes
// through both and becomes 0 in `Sane`.
template <class Section>
float Limited(const Section& section, float value) {
  return Sane(std::min(std::max(value, section.min), section.max));
}

float Rate(const Anatomy& anatomy, std::string_view tag, const Config::GameConfig& game) {
  float sum = 0;
  for (const BodyPart& part : anatomy.attacheMetas) {
    const auto& kind = *game.attaches.Find(part.attachType);
    if (kind.SplitTag().contains(tag)) sum += kind.rate;
  }
  return sum;
}

// Takes a copy, so sorting leaves the body's own order alone. With "zui2" at 0 degrees and "zui1"
// at 66, each is the foremost of its kind: the first becomes the jaws and a weapon, the second the
// grazing mouth. Equal angles, left or right, go by the lower hash.
void FindMouths(std::vector<BodyPart> parts, const Config::GameConfig& game, Traits& traits) {
  // Creatures meet their food head on, so the foremost mouth is the one to open.
  std::ranges::sort(parts, {}, [](const BodyPart& part) {
    return std::pair(std::abs(part.bodyAngle), part.hash);
  });
  for (const BodyPart& part : parts) {
    if (part.attachType == "zui1") {
      if (!traits.grazingMouth) traits.grazingMouth = part.hash;
    } else if (game.attaches.Find(part.attachType)->SplitTag().contains("attack")) {
      traits.weapons.push_back(part.hash);
      if (part.attachType == "zui2" && !traits.jaws) traits.jaws = part.hash;
    }
  }
}

}  // namespace

std::optional<int> CostWithin(const Anatomy& anatomy, int dna, const Config::GameConfig& game) {
  const int gear = anatomy.sizeGear;
  if (gear < game.size.minSizeGear || gear > game.size.maxSizeGear) return std::nullopt;
  // Summed in 64 bits so that large prices cannot overflow before the comparison. Gear 2 at 10
  // each and a part of 30 make 50: with 50 DNA that is the answer, with 49 there is none.
  std::int64_t cost = std::int64_t{gear} * game.size.gearPrice;
  for (const BodyPart& part : anatomy.attacheMetas) {
    const auto* kind = game.attaches.Find(part.attachType);
    // The unlock threshold is held against all the DNA, not what the other parts leave.
    if (kind == nullptr || kind->unlockDNA > dna) return std::nullopt;
    cost += kind->price;
  }
  return cost <= dna ? std::optional(static_cast<int>(cost)) : std::nullopt;
}

Traits Traits::Of(const Anatomy& anatomy, const Config::GameConfig& game) {
  const int size = game.size.AtGear(anatomy.sizeGear);
  // Length grows with the root of size: 44 above the default gives a reach of 0.6 * 1.2 = 0.72.
  const float growth = static_cast<float>(size - game.size.defaultSize) / 100;
  // Drives both speed and turning; the turning limits apply in degrees, before the conversion.
  const float propulsion = Rate(anatomy, "moveSpeed", game);
  Traits traits{
      .size = size,
      .reach = kBaseReach * std::sqrt(1 + growth),
      .speed = Limited(game.moveSpeed, game.moveSpeed.Calc(size, propulsion)),
      .turnRate =
          glm::radians(Limited(game.turningSpeed, game.turningSpeed.Calc(size, propulsion))),
      .sight = Limited(game.sight, game.sight.Calc(Rate(anatomy, "sight", game))),
      .attack = Limited(game.attack, game.attack.Calc(size, Rate(anatomy, "attack", game))),
      // The client shows these unlimited, as the ends of its bars and beside them.
      .health = Sane(game.health.Calc(size)),
      .energy = Sane(game.energy.Calc(size)),
      .life = Sane(game.life.Calc(size)),
      .consumption = Sane(game.consume.Calc(size)),
      .breedInterval = Sane(game.breed.Calc(size)),
  };
  FindMouths(anatomy.attacheMetas, game, traits);
  return traits;
}

}  // namespace Ovanta::Server
