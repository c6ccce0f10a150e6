/*
 * Maps an event kind to its relay class and finds, adds or removes that relay on an object.
 * `HandlerType` does the mapping for calls that take a kind, and thereby rejects unknown kinds.
 * Only `AddOrGetHandler`, and `AddListener` through it, ever adds a component; the other functions
 * work on what is there.
 */
#include "toolkit/ui/relays/engine_event_util.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace BrumelToolkit::EngineEventHandler::EngineEventUtil {
namespace {

/// By `EngineEventType`.
constexpr std::array kHandlerTypes{&TypeOf<ColliderDrag>,
                                   &TypeOf<ColliderMouseDown>,
                                   &TypeOf<ColliderMouseEnter>,
                                   &TypeOf<ColliderMouseExit>,
                                   &TypeOf<ColliderMouseOver>,
                                   &TypeOf<ColliderMouseUp>,
                                   &TypeOf<ColliderMouseUpAsButton>,
                                   &TypeOf<RendererBecameVisible>,
                                   &TypeOf<RendererBecameInvisible>};

const Type& HandlerType(EngineEventType eventType) {
  // The cast to an unsigned type lets one comparison reject both ends: -1 becomes a huge index and
  // fails the test just as 9 does. The message casts to `int`, so it still shows -1.
  const auto index = static_cast<std::size_t>(eventType);
  if (index < kHandlerTypes.size()) return kHandlerTypes[index]();
  throw std::invalid_argument("Invalid EngineEventType:" +
                              std::to_string(static_cast<int>(eventType)));
}

}  // namespace

Ref<IEngineEventHandler> AddOrGetHandler(SceneObject& source, EngineEventType eventType) {
  // Looking first keeps repeated calls on one relay, so that listeners of the same kind share one
  // event.
  if (const auto existing = GetHandler(source, eventType)) return existing;
  const Type& relay = HandlerType(eventType);
  // Kinds 0 to 6 derive from `ColliderRelay` and need a collider; 7 and 8 need a renderer.
  const Type& needed = relay.Is(TypeOf<ColliderRelay>()) ? TypeOf<Collider>() : TypeOf<Renderer>();
  // Has to come before `AddComponent`, since `RendererRelay::OnWake` uses the renderer without a
  // check. A drag relay asked for on an object that has only a renderer ends here.
  if (!source.GetComponent(needed)) return nullptr;
  return source.AddComponent(relay).As<IEngineEventHandler>();
}

Ref<IEngineEventHandler> GetHandler(const SceneObject& source, EngineEventType eventType) {
  return source.GetComponent(HandlerType(eventType)).As<IEngineEventHandler>();
}

void RemoveEventHandler(const SceneObject& source, EngineEventType eventType) {
  Destroy(source.GetComponent(HandlerType(eventType)));
}

void RemoveAllEventHandlers(const SceneObject& source) {
  // The lookup goes by type, so it finds a relay that a template placed as well as one added from
  // code.
  for (const auto handlerType : kHandlerTypes) Destroy(source.GetComponent(handlerType()));
}

void AddListener(SceneObject& source, EngineEventType eventType, Handler<> listener) {
  AddOrGetHandler(source, eventType)->GetEvent().Add(std::move(listener));
}

void RemoveListener(const SceneObject& source, EngineEventType eventType,
                    const Handler<>& listener) {
  // Uses `GetHandler`, so that removing a listener never adds a relay.
  if (const auto relay = GetHandler(source, eventType)) relay->GetEvent().Remove(listener);
}

void RemoveAllListeners(const SceneObject& source, EngineEventType eventType) {
  if (const auto relay = GetHandler(source, eventType)) relay->GetEvent().Clear();
}

}  // namespace BrumelToolkit::EngineEventHandler::EngineEventUtil
