/// What can be sent to a part.
#pragma once

#include "engine/animation/animator_parameter.h"
#include "engine/math/vector.h"
#include "game/body/looks/color_scheme.h"

namespace Ovanta::Body {

enum class AttachEventType { Select, Drag, Scale, BodyMeshChanged, SetAnimator, SetColor };

// Senders build an argument on the spot and pass it by reference, so a handler that needs it after
// the call must copy what it wants.
class IAttachEventArg {
 public:
  virtual ~IAttachEventArg() = default;
  virtual AttachEventType Type() const = 0;
};

// Ties each argument class to one value of the enum. Type() is final, so a handler that has looked
// at it can cast to the matching class.
template <AttachEventType kType>
struct AttachEventArg : IAttachEventArg {
  AttachEventType Type() const final { return kType; }
};

struct AttachEventArgSelect final : AttachEventArg<AttachEventType::Select> {
  bool selectState = false;
};

struct AttachEventArgDrag final : AttachEventArg<AttachEventType::Drag> {
  Vector2 delta;
};

struct AttachEventArgScale final : AttachEventArg<AttachEventType::Scale> {
  Vector3 scale;
};

struct AttachEventBodyMeshChanged final : AttachEventArg<AttachEventType::BodyMeshChanged> {};

struct AttachEventSetAnimator final : AttachEventArg<AttachEventType::SetAnimator> {
  AnimatorParameter parameter;
};

struct AttachEventSetColor final : AttachEventArg<AttachEventType::SetColor> {
  // The event keeps a colour of its own, so one event can be sent to all parts of a body in turn.
  explicit AttachEventSetColor(ColorScheme color) : color(std::move(color)) {}

  ColorScheme color;
};

class IAttachEventHandler {
 public:
  virtual ~IAttachEventHandler() = default;
  virtual void OnAttachEvent(const IAttachEventArg& arg) = 0;
};

}  // namespace Ovanta::Body
