/// What happened in one frame, and the JSON in which the client reads it.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "server/world/dice.h"

namespace Ovanta::Server {

enum class DeathCause { Hunger = 1, Battle = 2, Age = 3 };

struct Ate {
  int creature;
  int food;
  int mouth;
  int energy;
};

struct Struck {
  int attacker;
  int victim;
  int mouth;
  float damage;
  Point direction;
  bool knockedBack;
};

struct Died {
  int creature;
  DeathCause cause;
};

struct Bred {
  int parent;
  int child;
};

struct Event {
  Point place;
  std::variant<Ate, Struck, Died, Bred> what;
};

/// Empty when there are no events.
std::string ToJson(const std::vector<Event>& events);

}  // namespace Ovanta::Server
