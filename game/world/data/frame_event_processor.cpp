/*
 * Turns a frame's event JSON into typed events, then hands each to the handler of the avatar it
 * names. Parsing finishes before anything is handed out, so a malformed event stops the whole
 * frame's delivery. The buffer and its index by id last for one `Sync` only.
 */
#include "game/world/data/frame_event_processor.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/scope_exit.h"
#include "proto/sync_frame.pb.h"

namespace Ovanta::GamePlay::DataDriven {

using namespace AvatarEvent;

void FrameEventProcessor::Sync(const ProtoSync::SyncFrame& frame) {
  if (frame.event_json().empty()) return;
  const Json document = ParseJson(frame.event_json());
  const std::optional<JsonReader> events = JsonReader(document).Find("frameEvents");
  if (!events) throw JsonError("\"frameEvents\" is missing");
  if (events->Raw().empty()) return;

  // Set up before parsing, which fills both containers and may throw halfway.
  const ScopeExit forget([this] {
    _eventDataBuffer.clear();
    _placeOfId.clear();
  });
  Distribute(ParseEvent(*events));
}

const FrameEventProcessor::Events& FrameEventProcessor::ParseEvent(const JsonReader& json) {
  for (const JsonReader& element : json.Elements()) {
    switch (static_cast<EventType>(ReadWhole(element, "type"))) {
      case EventType::Eat:
        Store<EatEvent>(element);
        break;
      case EventType::Attack:
        // One attack becomes two events, one for each side.
        Store<AttackEvent>(element);
        Store<AttackedEvent>(element);
        break;
      case EventType::Dead:
        Store<DeadEvent>(element);
        break;
      case EventType::Breed:
        Store<BreedEvent>(element);
        break;
      case EventType::HitObstacle:
      case EventType::Win:
        break;
      default:
        Log::Warning("未知 Sync Event {}", element.Raw().dump());
    }
  }
  return _eventDataBuffer;
}

void FrameEventProcessor::Distribute(const Events& events) const {
  for (const auto& event : events) {
    if (const GameDataBuffer::Model model = Main().GetDataModel(event->id)) {
      model->eventHandler->OnEventReceived(*event);
    } else {
      // An event for an avatar not in the table is logged and skipped; the rest still go out.
      Log::Warning("No Event Target: {}", event->id);
    }
  }
}

template <class T>
void FrameEventProcessor::Store(const JsonReader& json) {
  auto event = std::make_unique<T>();
  // Must come before the lookup, which needs the `id` it reads.
  event->Fill(json);
  // One place per avatar, where a later event replaces the earlier. Ids 7, 12, 7 use places 0, 1,
  // 0, so the second event for 7 goes out before that for 12.
  const auto [place, isNew] = _placeOfId.try_emplace(event->id, _eventDataBuffer.size());
  if (isNew) _eventDataBuffer.emplace_back();
  _eventDataBuffer[place->second] = std::move(event);
}

}  // namespace Ovanta::GamePlay::DataDriven
