#include "server/world/instinct.h"

#include <algorithm>
#include <limits>

namespace Ovanta::Server {
namespace {

// Shares of a full stomach.
constexpr float kSated = 0.93F;
constexpr float kPeckish = 0.88F;
constexpr float kHungry = 0.5F;

// The odds from which a creature stands its ground, and from which it starts a fight.
constexpr float kStandOdds = 0.6F;
constexpr float kAttackOdds = 0.9F;
/// In battle everyone overrates their odds, or the weaker would only ever run.
constexpr float kBattleFury = 1.6F;
/// With less than this share of its health, it runs from any fight.
constexpr float kBadlyHurt = 0.35F;

/// How near a hunter may come before it is a worry: one that gives chase, and one that passes by.
constexpr float kAlarmDistance = 3;
constexpr float kWaryDistance = 1.6F;
constexpr float kChaseDistance = 5;
constexpr float kAtHand = 2.5F;

constexpr float kChaseSeconds = 7;
constexpr float kTruceSeconds = 3;
constexpr float kFlightSeconds = 1.2F;
constexpr float kMealSeconds = 8;

// Multiples of the body's speed. A hunter is the faster while its stamina lasts.
constexpr float kCruise = 0.8F;
constexpr float kCharge = 1.8F;
constexpr float kBolt = 1.4F;
constexpr float kSprintSeconds = 3;
constexpr float kRestSeconds = 6;

/// Keeps the candidate of the least cost.
template <class T>
struct Best {
  void Offer(const T& candidate, float itsCost) {
    if (itsCost < cost) *this = {&candidate, itsCost};
  }

  const T* found = nullptr;
  float cost = std::numeric_limits<float>::max();
};

struct Rivals {
  Best<Creature> threat;    ///< To flee from.
  Best<Creature> intruder;  ///< To drive off.
  Best<Creature> prey;
};

bool IsHurt(const Creature& self) { return self.health < kBadlyHurt * self.traits->health; }

/// Above 1 when `self` would outlast `rival` in an exchange of blows.
float Odds(const Creature& self, const Creature& rival, const Rules& rules) {
  if (!self.IsArmed()) return 0;
  if (!rival.IsArmed()) return 100;
  return self.health * Damage(self, rival, rules) /
         std::max(rival.health * Damage(rival, self, rules), 0.01F);
}

bool IsAfterKin(const Creature& rival, int species, std::span<const Creature> creatures) {
  if (rival.intent != Intent::Fight) return false;
  const auto victim = std::ranges::lower_bound(creatures, rival.target, {}, &Creature::id);
  return victim != creatures.end() && victim->id == rival.target && victim->species == species;
}

Rivals Survey(const Creature& self, std::span<const Creature> creatures, const Rules& rules) {
  Rivals rivals;
  const float range = std::min(self.traits->sight, kChaseDistance) + self.traits->reach;
  for (const Creature& rival : creatures) {
    if (rival.species == self.species) continue;
    const float square = SquareDistance(self.position, rival.position);
    if (square > range * range) continue;
    const float distance = std::sqrt(square);
    const float gap = distance - self.traits->reach;
    const float odds = Odds(self, rival, rules) * (rules.mode == Mode::Battle ? kBattleFury : 1);
    const bool isHostile = IsAfterKin(rival, self.species, creatures);

    if (odds < kStandOdds || IsHurt(self)) {
      const float worry = isHostile ? kAlarmDistance : rival.traits->jaws ? kWaryDistance : 0;
      if (gap < worry && rival.IsArmed()) rivals.threat.Offer(rival, distance);
    } else if (isHostile && gap < kAlarmDistance) {
      rivals.intruder.Offer(rival, distance);
    } else if (odds >= kAttackOdds) {
      // The wounded are worth a longer swim, and so is the quarry it already has.
      const float appeal = rival.id == self.target ? 0.4F : 1;
      rivals.prey.Offer(rival, appeal * (distance + 2 * rival.health / rival.traits->health));
    }
  }
  return rivals;
}

const Food* FindMeal(const Creature& self, const Habitat& habitat) {
  Best<Food> meal;
  const float sight = self.traits->sight;
  // Measured from a little ahead, so that it grazes onwards rather than turning on the spot.
  const Point ahead = self.position + self.Facing() * 1.5F * self.traits->reach;
  for (const Food& food : habitat.Foods()) {
    if (SquareDistance(self.position, food.position) > sight * sight) continue;
    if (!self.traits->MouthFor(food.type)) continue;
    meal.Offer(food, SquareDistance(ahead, food.position) * (food.id == self.target ? 0.3F : 1));
  }
  return meal.found;
}

template <class Thing>
void Pursue(Creature& self, Intent intent, const Thing& thing, float seconds) {
  if (self.intent != intent || (intent == Intent::Feed && self.target != thing.id)) {
    self.patience = seconds;
  }
  self.intent = intent;
  self.target = thing.id;
  self.goal = thing.position;
}

void Flee(Creature& self, const Creature& threat, const Habitat& habitat, Dice& dice) {
  const Point away = self.position - threat.position;
  const float swerve = dice.Between(-0.6F, 0.6F);
  self.intent = Intent::Flee;
  self.target = threat.id;
  self.patience = kFlightSeconds;
  const Point way = Direction(std::atan2(away.y, away.x) + swerve);
  self.goal = self.position + 5.0F * way + habitat.Homesickness(self.position);
}

const Creature* Scent(const Creature& self, std::span<const Creature> creatures) {
  Best<Creature> nearest;
  for (const Creature& rival : creatures) {
    if (rival.species == self.species || rival.id == self.target) continue;
    nearest.Offer(rival, SquareDistance(self.position, rival.position));
  }
  return nearest.found;
}

void Wander(Creature& self, std::span<const Creature> creatures, Habitat& habitat, Dice& dice) {
  const bool hasArrived = SquareDistance(self.position, self.goal) < 1;
  if (self.intent == Intent::Wander && self.patience > 0 && !hasArrived) return;
  // A healthy hunter mostly follows its nose, which tells it roughly where others are.
  const bool isProwling = self.traits->jaws && !IsHurt(self) && dice.Below(3) > 0;
  const Creature* scent = isProwling ? Scent(self, creatures) : nullptr;
  self.intent = Intent::Wander;
  self.target = 0;
  self.patience = dice.Between(3, 7);
  self.goal = scent != nullptr
                  ? dice.Around(scent->position, 2) + habitat.Homesickness(scent->position)
                  : habitat.Outing(self.position);
}

float Bearing(const Creature& self, Point place) {
  const Point way = place - self.position;
  return std::remainder(std::atan2(way.y, way.x) - self.heading, kFullTurn);
}

}  // namespace

float Damage(const Creature& attacker, const Creature& victim, const Rules& rules) {
  const auto excess = static_cast<float>(victim.traits->size - attacker.traits->size);
  return attacker.traits->attack * std::clamp(1 - excess * rules.game.attack.biggerRate, 0.3F, 2.F);
}

void Decide(Creature& self, std::span<const Creature> creatures, Habitat& habitat,
            const Rules& rules, Dice& dice) {
  if (self.intent == Intent::Fight && self.patience <= 0) {
    self.truce = kTruceSeconds;
    Wander(self, creatures, habitat, dice);
  }

  const Rivals rivals = Survey(self, creatures, rules);
  if (rivals.threat.found) return Flee(self, *rivals.threat.found, habitat, dice);
  if (self.intent == Intent::Flee && self.patience > 0) return;
  if (rivals.intruder.found) {
    return Pursue(self, Intent::Fight, *rivals.intruder.found, kChaseSeconds);
  }

  const bool isHungry = self.energy < kHungry * self.traits->energy;
  const bool hasGivenUp = self.intent == Intent::Feed && self.patience <= 0;
  const bool wouldEat = self.energy < kSated * self.traits->energy && !hasGivenUp;
  const Food* meal = wouldEat ? FindMeal(self, habitat) : nullptr;

  // In survival only hungry jaws start a fight. Hunters like a chase, unless an easier meal is at
  // hand.
  const bool isPeckish = self.energy < kPeckish * self.traits->energy;
  const bool isHunter = rules.mode == Mode::Battle || (self.traits->jaws && isPeckish);
  const bool hasEasyMeal =
      meal != nullptr &&
      (isHungry || SquareDistance(self.position, meal->position) < kAtHand * kAtHand);
  const bool wouldFight = isHunter && (self.intent == Intent::Fight || !hasEasyMeal);
  if (wouldFight && self.truce <= 0 && rivals.prey.found) {
    return Pursue(self, Intent::Fight, *rivals.prey.found, kChaseSeconds);
  }
  if (meal != nullptr) return Pursue(self, Intent::Feed, *meal, kMealSeconds);
  Wander(self, creatures, habitat, dice);
}

void Swim(Creature& self) {
  const Traits& traits = *self.traits;
  const float bearing = Bearing(self, self.goal);
  const float turn = traits.turnRate * kFrameTime;
  if (self.busy <= 0) {
    self.heading = std::remainder(self.heading + std::clamp(bearing, -turn, turn), kFullTurn);
  }

  const bool isUrgent = self.intent == Intent::Fight || self.intent == Intent::Flee;
  float pace = self.intent == Intent::Wander ? kCruise : 1;
  if (isUrgent && self.stamina > 0) pace = self.intent == Intent::Fight ? kCharge : kBolt;
  self.stamina += kFrameTime / (isUrgent ? -kSprintSeconds : kRestSeconds);
  self.stamina = std::clamp(self.stamina, 0.0F, 1.0F);

  // Slowing for a sharp turn keeps it from circling its goal.
  pace *= std::max(0.15F, std::cos(std::min(std::abs(bearing), kFullTurn / 4)));
  if (self.busy > 0) pace = 0.1F;
  self.speed += (pace * traits.speed - self.speed) * 6 * kFrameTime;
  self.position += (self.Facing() * self.speed + self.recoil) * kFrameTime;
  self.recoil *= 0.85F;
}

bool Touches(const Creature& self, Point place, float radius) {
  const float range = self.traits->reach + radius;
  return SquareDistance(self.position, place) < range * range &&
         std::abs(Bearing(self, place)) < kFullTurn / 8;
}

}  // namespace Ovanta::Server
