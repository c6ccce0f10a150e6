/// Listening to an object's collider or renderer from code, through relays that are added on
/// demand.
#pragma once

#include "engine/scene/scene_object.h"
#include "toolkit/ui/relays/engine_event_relays.h"

/// An `eventType` that names no kind throws `std::invalid_argument`.
namespace BrumelToolkit::EngineEventHandler::EngineEventUtil {

/// Empty when the object lacks the collider or renderer that the relay needs.
Ref<IEngineEventHandler> AddOrGetHandler(SceneObject& source, EngineEventType eventType);
Ref<IEngineEventHandler> GetHandler(const SceneObject& source, EngineEventType eventType);
void RemoveEventHandler(const SceneObject& source, EngineEventType eventType);
void RemoveAllEventHandlers(const SceneObject& source);

/// Throws when no relay can be added.
void AddListener(SceneObject& source, EngineEventType eventType, Handler<> listener);
void RemoveListener(const SceneObject& source, EngineEventType eventType,
                    const Handler<>& listener);
/// Those that a template wired stay.
void RemoveAllListeners(const SceneObject& source, EngineEventType eventType);

}  // namespace BrumelToolkit::EngineEventHandler::EngineEventUtil
