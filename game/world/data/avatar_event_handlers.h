/// Each model has a handler, which passes its events on to whoever shows it.
#pragma once

#include "engine/core/event.h"
#include "game/world/data/avatar_events.h"

namespace Ovanta::GamePlay::DataDriven {

class IAvatarEventHandler {
 public:
  virtual ~IAvatarEventHandler() = default;
  /// Ignores the events that are not for its kind of avatar.
  virtual void OnEventReceived(const AvatarEvent::AvatarEventData& event) = 0;
};

class ActorEventHandler final : public IAvatarEventHandler {
 public:
  void OnEventReceived(const AvatarEvent::AvatarEventData& event) override;

  Event<const AvatarEvent::EatEvent&> OnEat;
  Event<const AvatarEvent::AttackEvent&> OnAttack;
  Event<const AvatarEvent::DeadEvent&> OnDead;
  Event<const AvatarEvent::BreedEvent&> OnBreed;
  Event<const AvatarEvent::AttackedEvent&> OnAttacked;
};

class FoodEventHandler final : public IAvatarEventHandler {
 public:
  void OnEventReceived(const AvatarEvent::AvatarEventData& event) override;

  Event<const AvatarEvent::AteEvent&> OnAte;
};

}  // namespace Ovanta::GamePlay::DataDriven
