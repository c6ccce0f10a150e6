#include "server/world/world.h"

#include <algorithm>
#include <cmath>

#include "server/world/instinct.h"

namespace Ovanta::Server {
namespace {

constexpr float kFoodRadius = 0.05F;
/// A body's half-width, as a share of its reach.
constexpr float kGirth = 0.6F;
constexpr float kRecoilSpeed = 3.5F;
/// A blow throws back a victim of up to this many times the attacker's size.
constexpr float kHeaviestThrown = 1.3F;
constexpr float kRestAfterKill = 2;
/// About the width of the name that a client shows above a creature.
constexpr float kFounderSpacing = 2.2F;

/// A species grows to at most this many times its founders.
constexpr int kMostGrowth = 2;
/// The share of its meals that earn DNA for a creature with both mouths. It never goes hungry, and
/// would otherwise win every season.
constexpr float kOmnivoreYield = 0.85F;
constexpr int kKillScore = 3;
constexpr int kMostPoints = 1'000'000'000;

void Earn(int& total, int points) { total = std::min(total + points, kMostPoints); }

bool IsDead(const Creature& creature) { return creature.health <= 0 || creature.life <= 0; }

}  // namespace

World::World(const Rules& rules, std::uint32_t seed)
    : _rules(rules), _dice(seed), _habitat(rules.season, _dice) {}

void World::Found(Traits traits) {
  const auto species = static_cast<int>(_species.size());
  _species.push_back({.newest = std::make_shared<const Traits>(std::move(traits)),
                      .breedLeft = static_cast<float>(
                          std::clamp(_rules.game.breed.seconds, 0, _rules.season.roundTime + 1))});
  // The founders stand in a loose ring about their home, a few body lengths apart, so that neither
  // they nor the names above them start in a pile.
  const Point home = _habitat.Home(species);
  const int count = _rules.season.teamMonsterCnt;
  const float spacing = std::max(kFounderSpacing, 3 * _species.back().newest->reach);
  // Neighbours on a ring of n are a chord of 2 r sin(pi / n) apart; the jitter only widens it.
  const float radius =
      count > 1 ? spacing / (2 * std::sin(kFullTurn / 2 / static_cast<float>(count))) : 0;
  const float first = _dice.Between(0, kFullTurn);
  for (int i = 0; i < count; ++i) {
    const float angle = first + kFullTurn * static_cast<float>(i) / static_cast<float>(count);
    const float distance = radius * _dice.Between(1.0F, 1.2F);
    Spawn(species, _habitat.Confine(home + Direction(angle) * distance));
  }
}

void World::Evolve(int species, Traits traits) {
  _species.at(species).newest = std::make_shared<const Traits>(std::move(traits));
  ++_species[species].newestIndex;
}

void World::Step() {
  ++_frame;
  _events.clear();
  for (Creature& creature : _creatures) {
    if (!IsDead(creature)) Act(creature);
    if (!IsDead(creature)) Metabolise(creature);
  }
  Jostle();
  if (_rules.mode == Mode::Survival) {
    for (int species = 0; species < std::ssize(_species); ++species) Breed(species);
  }
  for (Creature& creature : _creatures) {
    creature.position = _habitat.Confine(creature.position);
    if (IsDead(creature)) Bury(creature);
  }
  std::erase_if(_creatures, IsDead);
  // Food grows last, so that it is in a frame before anyone can eat it.
  _habitat.Step();
}

Creature& World::Spawn(int species, Point place) {
  Species& kind = _species[species];
  ++kind.alive;
  ++kind.born;
  const Traits& traits = *kind.newest;
  return _creatures.emplace_back(Creature{
      .id = _habitat.NextId(),
      .species = species,
      .bodyIndex = kind.newestIndex,
      .traits = kind.newest,
      .position = place,
      .heading = _dice.Between(0, kFullTurn),
      .energy = std::min(std::max(0.0F, _rules.game.energy.Born(traits.size)), traits.energy),
      .health = traits.health,
      // Siblings would otherwise all die of age in the same frame.
      .life = traits.life * _dice.Between(0.85F, 1),
      .goal = place,
  });
}

void World::Act(Creature& self) {
  for (float* timer : {&self.patience, &self.busy, &self.cooldown, &self.truce}) {
    *timer = std::max(0.0F, *timer - kFrameTime);
  }
  if ((_frame + self.id) % _rules.season.decisionPeriod == 0) {
    Decide(self, _creatures, _habitat, _rules, _dice);
  }

  if (self.intent == Intent::Feed && self.busy <= 0) {
    const Food* food = _habitat.FindFood(self.target);
    if (food != nullptr && Touches(self, food->position, kFoodRadius)) Eat(self, *food);
  } else if (self.intent == Intent::Fight) {
    const auto victim = std::ranges::find(_creatures, self.target, &Creature::id);
    if (victim != _creatures.end() && !IsDead(*victim)) {
      self.goal = victim->position;
      if (Touches(self, victim->position, kGirth * victim->traits->reach)) {
        // It hangs back between blows, or it would shove its victim across the map.
        self.speed *= 0.7F;
        if (self.cooldown <= 0 && self.busy <= 0) Strike(self, *victim);
      }
    }
  }
  Swim(self);
}

void World::Eat(Creature& self, Food food) {
  const Config::ConfigFood* kind = _rules.game.foods.Find(food.type);
  const Config::ConfigFood worth = kind != nullptr ? *kind : Config::ConfigFood{};
  self.energy =
      std::clamp(self.energy + static_cast<float>(worth.energy), 0.0F, self.traits->energy);
  self.busy = _rules.season.eatAniDuration;
  const bool isOmnivore = self.traits->jaws && self.traits->grazingMouth;
  if (!isOmnivore || _dice.Between(0, 1) < kOmnivoreYield) {
    Earn(_species[self.species].dnaEarned, worth.dna);
    Earn(_species[self.species].score, worth.dna);
  }
  _habitat.RemoveFood(food.id);
  _events.push_back(
      {food.position, Ate{self.id, food.id, *self.traits->MouthFor(food.type), worth.energy}});
}

void World::Strike(Creature& self, Creature& victim) {
  const std::vector<int>& weapons = self.traits->weapons;
  const Struck blow{
      .attacker = self.id,
      .victim = victim.id,
      .mouth = weapons[_dice.Below(static_cast<int>(weapons.size()))],
      .damage = Damage(self, victim, _rules),
      .direction = self.Facing(),
      .knockedBack = static_cast<float>(victim.traits->size) <=
                     kHeaviestThrown * static_cast<float>(self.traits->size),
  };
  _events.push_back({victim.position, blow});
  self.busy = _rules.season.atkAniDuration;
  self.cooldown = _rules.season.atkColdDown;
  if (blow.knockedBack) victim.recoil += blow.direction * kRecoilSpeed;
  victim.health -= blow.damage;
  if (victim.health > 0) return;
  victim.isSlain = true;
  self.truce = kRestAfterKill;
  Earn(_species[self.species].score, kKillScore);
}

void World::Metabolise(Creature& self) const {
  const Config::GameConfig& game = _rules.game;
  self.life -= kFrameTime;
  self.energy -= self.traits->consumption * kFrameTime;
  if (self.energy < 0) {
    self.health += self.energy * game.energy.healthRate;
    self.energy = 0;
  } else if (self.energy >= game.health.eneryRate * self.traits->energy) {
    self.health += game.health.recovery * kFrameTime;
  }
  self.health = std::min(self.health, self.traits->health);
}

void World::Jostle() {
  for (auto one = _creatures.begin(); one != _creatures.end(); ++one) {
    for (auto other = one + 1; other != _creatures.end(); ++other) {
      const float room = kGirth * (one->traits->reach + other->traits->reach);
      const float square = SquareDistance(one->position, other->position);
      if (square >= room * room || square == 0) continue;
      const float distance = std::sqrt(square);
      const Point push = (other->position - one->position) / distance * (room - distance) * 0.15F;
      one->position -= push;
      other->position += push;
    }
  }
}

void World::Breed(int species) {
  Species& kind = _species[species];
  kind.breedLeft = std::max(0.0F, kind.breedLeft - kFrameTime);
  if (kind.breedLeft > 0) return;

  // The countdown rests at 0 until someone is fit to breed and there is room for the young.
  const Config::ConfigBreed& breed = _rules.game.breed;
  const int most = kMostGrowth * _rules.season.teamMonsterCnt;
  for (std::size_t i = 0, adults = _creatures.size(); i < adults && kind.alive < most; ++i) {
    Creature& parent = _creatures[i];
    const float full = parent.traits->energy;
    if (parent.species != species || IsDead(parent) || parent.energy < breed.energyRate * full) {
      continue;
    }
    parent.energy = std::clamp(parent.energy - breed.energyConsume * full, 0.0F, full);
    const int parentId = parent.id;
    const int generation = parent.generation + 1;
    // This moves the creatures, `parent` among them.
    Creature& child = Spawn(species, parent.position - parent.Facing() * parent.traits->reach);
    child.generation = generation;
    kind.generation = std::max(kind.generation, generation);
    kind.breedLeft = kind.newest->breedInterval;
    _events.push_back({child.position, Bred{parentId, child.id}});
  }
}

void World::Bury(const Creature& dead) {
  Species& kind = _species[dead.species];
  DeathCause cause = DeathCause::Battle;
  if (dead.isSlain) {
    ++kind.killed;
  } else if (dead.life <= 0) {
    cause = DeathCause::Age;
    ++kind.aged;
  } else {
    cause = DeathCause::Hunger;
    ++kind.starved;
  }
  if (--kind.alive == 0) kind.extinctAt = _frame;
  _events.push_back({dead.position, Died{dead.id, cause}});
  const int pieces = cause == DeathCause::Hunger ? 1 : std::min(3 + dead.traits->size / 50, 9);
  _habitat.LeaveCarcass(dead.position, pieces);
}

}  // namespace Ovanta::Server
