/// How a creature chooses what to do, and how it swims there.
#pragma once

#include <span>

#include "server/rules.h"
#include "server/world/creature.h"
#include "server/world/habitat.h"

namespace Ovanta::Server {

/// What one blow of `attacker` takes from `victim`: less from a larger body, more from a smaller.
float Damage(const Creature& attacker, const Creature& victim, const Rules& rules);

/// Sets the creature's intent from what it sees. Safety comes first, then kin, then food.
void Decide(Creature& self, std::span<const Creature> creatures, Habitat& habitat,
            const Rules& rules, Dice& dice);

/// Turns and moves the creature towards its goal for one frame.
void Swim(Creature& self);

/// Whether its mouth is at something of this radius.
bool Touches(const Creature& self, Point place, float radius);

}  // namespace Ovanta::Server
