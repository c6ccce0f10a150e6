/*
 * Passes an event, received by its base type, to the subscribers of its concrete type. Creatures
 * choose by event type, food by the key of a local event.
 */
#include "game/world/data/avatar_event_handlers.h"

namespace Ovanta::GamePlay::DataDriven {

using namespace AvatarEvent;

namespace {

template <class T>
void Raise(const Event<const T&>& subscribers, const AvatarEventData& event) {
  // Throws `std::bad_cast` when an event's type tag does not match its class.
  subscribers(dynamic_cast<const T&>(event));
}

}  // namespace

void ActorEventHandler::OnEventReceived(const AvatarEventData& event) {
  switch (event.GetEventType()) {
    case EventType::Eat:
      return Raise(OnEat, event);
    case EventType::Attack:
      return Raise(OnAttack, event);
    case EventType::Dead:
      return Raise(OnDead, event);
    case EventType::Breed:
      return Raise(OnBreed, event);
    case EventType::Attacked:
      return Raise(OnAttacked, event);
    default:
      return;
  }
}

void FoodEventHandler::OnEventReceived(const AvatarEventData& event) {
  const auto* local = dynamic_cast<const LocalEvent*>(&event);
  // Other local events have the same event type, so the key decides.
  if (local != nullptr && local->key == AteEvent::kKey) Raise(OnAte, event);
}

}  // namespace Ovanta::GamePlay::DataDriven
