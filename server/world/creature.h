/// One creature in the world, and what it is about to do.
#pragma once

#include <memory>

#include "server/world/anatomy.h"
#include "server/world/dice.h"

namespace Ovanta::Server {

enum class Intent { Wander, Feed, Fight, Flee };

struct Creature {
  Point Facing() const { return Direction(heading); }
  bool IsArmed() const { return !traits->weapons.empty(); }

  int id = 0;
  int species = 0;
  int bodyIndex = 0;
  int generation = 1;
  std::shared_ptr<const Traits> traits;

  Point position{};
  float heading = 0;  ///< Radians, counter-clockwise from +x.
  float speed = 0;
  Point recoil{};  ///< The velocity that blows have given it.
  float energy = 0;
  float health = 0;
  float life = 0;  ///< Seconds left.

  Intent intent = Intent::Wander;
  int target = 0;  ///< The food or the creature that the intent is about.
  Point goal{};

  // Seconds that count down.
  float patience = 0;  ///< Until it gives up its intent.
  float busy = 0;      ///< Until a bite is over.
  float cooldown = 0;  ///< Until it can strike again.
  float truce = 0;     ///< Until it picks another fight.

  float stamina = 1;  ///< A share, spent by sprinting.
  bool isSlain = false;
};

}  // namespace Ovanta::Server
