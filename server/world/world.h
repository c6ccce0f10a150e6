/// The simulation of one season. The same seed and the same calls give the same frames.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "server/rules.h"
#include "server/world/creature.h"
#include "server/world/events.h"
#include "server/world/habitat.h"

namespace Ovanta::Server {

struct Species {
  std::shared_ptr<const Traits> newest;  ///< What its young are born with.
  int newestIndex = 0;
  float breedLeft = 0;

  int alive = 0;
  int born = 0;
  int generation = 1;
  int starved = 0;
  int killed = 0;
  int aged = 0;
  int dnaEarned = 0;
  int score = 0;
  std::optional<int> extinctAt;  ///< The frame in which its last creature died.
};

class World {
 public:
  World(const Rules& rules, std::uint32_t seed);
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// Adds the next species, with its first creatures.
  void Found(Traits traits);
  /// Gives a species the next body. Those that are alive keep theirs.
  void Evolve(int species, Traits traits);
  void Step();

  /// The frames simulated so far.
  int Frame() const { return _frame; }
  const std::vector<Species>& AllSpecies() const { return _species; }
  /// In the order of their ids.
  const std::vector<Creature>& Creatures() const { return _creatures; }
  const std::vector<Food>& Foods() const { return _habitat.Foods(); }
  /// Of the last frame. Deaths come last, since a client shows only a creature's last event.
  const std::vector<Event>& Events() const { return _events; }

 private:
  Creature& Spawn(int species, Point place);
  void Act(Creature& self);
  void Eat(Creature& self, Food food);
  void Strike(Creature& self, Creature& victim);
  void Metabolise(Creature& self) const;
  void Jostle();
  void Breed(int species);
  void Bury(const Creature& dead);

  const Rules& _rules;
  Dice _dice;
  Habitat _habitat;
  std::vector<Species> _species;
  std::vector<Creature> _creatures;
  std::vector<Event> _events;
  int _frame = 0;
};

}  // namespace Ovanta::Server
