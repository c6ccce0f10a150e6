/*
 * Gives each relay its event name and connects the renderer relays to their renderer. Collider
 * relays need no setup here, because their callbacks sit in the header. `RegisterRelayTypes` makes
 * the nine final classes known.
 */
#include "toolkit/ui/relays/engine_event_relays.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace BrumelToolkit::EngineEventHandler {
namespace {

/// By `EngineEventType`.
constexpr std::array kEventNames{
    "onDrag",    "onMouseDown",       "onMouseEnter",    "onMouseExit",      "onMouseOver",
    "onMouseUp", "onMouseUpAsButton", "onBecameVisible", "onBecameInvisible"};

}  // namespace

void RendererRelay::OnWake() {
  // A renderer must already be beside the relay, which `AddOrGetHandler` checks before adding one.
  DisposeOnDestroy(GetComponent<Renderer>()->WatchVisibility([this](bool visible) {
    // Both sides are booleans: for `RendererBecameInvisible` the right side is false, so the event
    // is raised when `visible` is false.
    if (visible == (_kind == EngineEventType::RendererBecameVisible)) _event();
  }));
}

template <class Family, EngineEventType kKind>
void RelayOf<Family, kKind>::Describe(TypeBuilder<RelayOf>& type) {
  // The kind's number is the index into `kEventNames`: `ColliderMouseUp` is 5, which gives
  // `onMouseUp`.
  type.template Base<Family>().Field(kEventNames[static_cast<int>(kKind)], &RelayOf::_event);
}

// The body of `Describe` is visible in this file alone, so each pair of family and kind has to be
// instantiated here for other files to link against it.
template class RelayOf<ColliderRelay, EngineEventType::ColliderDrag>;
template class RelayOf<ColliderRelay, EngineEventType::ColliderMouseDown>;
template class RelayOf<ColliderRelay, EngineEventType::ColliderMouseEnter>;
template class RelayOf<ColliderRelay, EngineEventType::ColliderMouseExit>;
template class RelayOf<ColliderRelay, EngineEventType::ColliderMouseOver>;
template class RelayOf<ColliderRelay, EngineEventType::ColliderMouseUp>;
template class RelayOf<ColliderRelay, EngineEventType::ColliderMouseUpAsButton>;
template class RelayOf<RendererRelay, EngineEventType::RendererBecameVisible>;
template class RelayOf<RendererRelay, EngineEventType::RendererBecameInvisible>;

void RegisterRelayTypes() {
  RegisterTypes<ColliderDrag, ColliderMouseDown, ColliderMouseEnter, ColliderMouseExit,
                ColliderMouseOver, ColliderMouseUp, ColliderMouseUpAsButton, RendererBecameVisible,
                RendererBecameInvisible>();
}

}  // namespace BrumelToolkit::EngineEventHandler
