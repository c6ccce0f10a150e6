/// A body in a season: the text that clients draw it from, and what the simulation needs of it.
#pragma once

#include <optional>
#include <string>

#include "server/world/anatomy.h"

namespace Ovanta::Server {

struct Body {
  /// From a player's body description. The figures that a client sends beside it are not trusted.
  /// Nothing when the text is no description, or `dna` does not buy the body.
  static std::optional<Body> Designed(std::string structure, int dna,
                                      const Config::GameConfig& game);

  std::string structure;
  Anatomy anatomy;
  int cost = 0;
};

}  // namespace Ovanta::Server
