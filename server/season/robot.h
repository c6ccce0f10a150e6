/// The players that the server plays itself.
#pragma once

#include "server/rules.h"
#include "server/season/body.h"

namespace Ovanta::Server {

struct Robot {
  enum class Diet { Grass, Meat, Both };

  /// The best body that it can think of for this much DNA. Clients take the colour, the pattern and
  /// the name from the seed, so a robot's bodies all look like one family.
  Body Design(int dna, const Config::GameConfig& game) const;

  Diet diet = Diet::Grass;
  int seed = 0;
};

}  // namespace Ovanta::Server
