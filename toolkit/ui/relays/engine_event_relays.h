/// Components that turn the pointer on a collider, and the visibility of a renderer, into events.
/// A template wires a relay's event by the name of its kind: `onDrag`, `onMouseDown`,
/// `onBecameVisible` and so on.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/collider_pointer.h"
#include "toolkit/prelude.h"

namespace BrumelToolkit::EngineEventHandler {

// The values index `kEventNames` and `kHandlerTypes`, so they must run from 0 without gaps and in
// the order of both tables. A new kind also needs its final class, its instantiation and its place
// in `RegisterRelayTypes`.
enum class EngineEventType {
  ColliderDrag = 0,
  ColliderMouseDown = 1,
  ColliderMouseEnter = 2,
  ColliderMouseExit = 3,
  ColliderMouseOver = 4,
  ColliderMouseUp = 5,
  ColliderMouseUpAsButton = 6,
  RendererBecameVisible = 7,
  RendererBecameInvisible = 8,
};

// Lets callers reach the event of a relay without knowing its family or kind.
class IEngineEventHandler {
 public:
  virtual ~IEngineEventHandler() = default;
  virtual Event<>& GetEvent() = 0;
};

// Receives all seven pointer callbacks but raises its event for one kind. A `ColliderDrag` that
// gets `OnMouseDown` compares 1 with 0 and stays silent.
class ColliderRelay : public ColliderPointerHandler, public IEngineEventHandler {
 public:
  Event<>& GetEvent() final { return _event; }

 protected:
  explicit ColliderRelay(EngineEventType kind) : _kind(kind) {}

  // Protected rather than private, because `RelayOf::Describe` takes a member pointer to it.
  Event<> _event;

 private:
  void OnMouseDrag() final { Relay(EngineEventType::ColliderDrag); }
  void OnMouseDown() final { Relay(EngineEventType::ColliderMouseDown); }
  void OnMouseEnter() final { Relay(EngineEventType::ColliderMouseEnter); }
  void OnMouseExit() final { Relay(EngineEventType::ColliderMouseExit); }
  void OnMouseOver() final { Relay(EngineEventType::ColliderMouseOver); }
  void OnMouseUp() final { Relay(EngineEventType::ColliderMouseUp); }
  void OnMouseUpAsButton() final { Relay(EngineEventType::ColliderMouseUpAsButton); }

  // The single filter behind the callbacks above; each passes the kind it stands for.
  void Relay(EngineEventType happened) const {
    if (happened == _kind) _event();
  }

  EngineEventType _kind;
};

// Unlike the collider family it has no callback per kind: `OnWake` subscribes to the renderer's
// visibility and filters there.
class RendererRelay : public Component, public IEngineEventHandler {
 public:
  Event<>& GetEvent() final { return _event; }

 protected:
  explicit RendererRelay(EngineEventType kind) : _kind(kind) {}

  Event<> _event;

 private:
  void OnWake() final;

  EngineEventType _kind;
};

// Turns a kind into a type. That lets `GetComponent` tell relays of one family apart, and supplies
// the default constructor that `Family` lacks.
template <class Family, EngineEventType kKind>
class RelayOf : public Family {
 public:
  static void Describe(TypeBuilder<RelayOf>& type);

  RelayOf() : Family(kKind) {}
};

// The final classes add only a name. Constructor and `Describe` come from `RelayOf`, and
// `kHandlerTypes` refers to these classes, not to their bases.
class ColliderDrag final : public RelayOf<ColliderRelay, EngineEventType::ColliderDrag> {};
class ColliderMouseDown final : public RelayOf<ColliderRelay, EngineEventType::ColliderMouseDown> {
};
class ColliderMouseEnter final
    : public RelayOf<ColliderRelay, EngineEventType::ColliderMouseEnter> {};
class ColliderMouseExit final : public RelayOf<ColliderRelay, EngineEventType::ColliderMouseExit> {
};
class ColliderMouseOver final : public RelayOf<ColliderRelay, EngineEventType::ColliderMouseOver> {
};
class ColliderMouseUp final : public RelayOf<ColliderRelay, EngineEventType::ColliderMouseUp> {};
class ColliderMouseUpAsButton final
    : public RelayOf<ColliderRelay, EngineEventType::ColliderMouseUpAsButton> {};
class RendererBecameVisible final
    : public RelayOf<RendererRelay, EngineEventType::RendererBecameVisible> {};
class RendererBecameInvisible final
    : public RelayOf<RendererRelay, EngineEventType::RendererBecameInvisible> {};

// `RegisterUiFrameworkTypes` calls this as its last step.
void RegisterRelayTypes();

}  // namespace BrumelToolkit::EngineEventHandler
