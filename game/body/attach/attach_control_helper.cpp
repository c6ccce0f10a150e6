/*
 * Gives a part its behaviour: the factory picks a helper by kind, and the base class ties it to
 * its controller, entry and body. Late in each frame `Tick` asks the contactor for a pose and sets
 * it on the entry. Colour events go to the part, its mirror and the contactor. `Initialize` must
 * come first, as the other steps use what it stores.
 */
#include "game/body/attach/attach_control_helper.h"

#include "engine/core/streams.h"
#include "game/body/attach/editor_attach_control_helper.h"
#include "game/body/attach/follower_helpers.h"
#include "game/body/body_controller.h"

namespace Ovanta::Body {

std::shared_ptr<IAttachControlHelper> AttachControlHelperFactory::Create(
    const AttachBuildContext& context) {
  switch (context.type) {
    case AttachType::BiologyEditor:
      return std::make_shared<EditorAttachControlHelper>();
    case AttachType::GamePlayRuntime:
      return std::make_shared<DefaultAttachControlHelper>();
    case AttachType::Mirror:
      return std::make_shared<MirrorAttachControlHelper>();
  }
  // Reached when no case matches, since the switch has no default.
  throw std::invalid_argument("Undefined helper");
}

void AttachControlHelperBase::Initialize(AttachController& part,
                                         const AttachBuildContext& context) {
  controller = part;
  entry = part.Entry();
  body = context.body;
  if (context.type != AttachType::Mirror) body->attaches.push_back(part.shared_from_this());
  // Subscribing comes last because the handlers use the entry and controller set above.
  subscriptions.Add(part.OnEvent.Subscribe({this, &AttachControlHelperBase::OnEvent}));
  subscriptions.Add(EveryLateFrame({this, &AttachControlHelperBase::Tick}));
}

void AttachControlHelperBase::Dispose() {
  // Ending the subscriptions first keeps events and ticks from reaching a half-disposed part. The
  // null entry then stops a `PoseNow` that comes later, and emptying `mirror` before disposing it
  // means a second call skips it.
  subscriptions.Dispose();
  SetContactor(nullptr);
  entry = nullptr;
  if (const auto copy = std::exchange(mirror, nullptr)) copy->Dispose();
}

void AttachControlHelperBase::OnEvent(const IAttachEventArg& arg) {
  if (const auto* event = dynamic_cast<const AttachEventSetColor*>(&arg)) {
    entry->colorableMaterial->SetColor(event->color);
    if (mirror) mirror->SendEvent(arg);
  }
  // The contactor gets events of every kind, but only if it also implements the handler interface.
  if (auto* handler = dynamic_cast<IAttachEventHandler*>(contactor.get())) {
    handler->OnAttachEvent(arg);
  }
}

void AttachControlHelperBase::Tick() {
  // A part that is dropped beside the body disposes itself in the middle of its update.
  const auto kept = controller->shared_from_this();
  if (entry && controller->Active()) OnUpdate();
}

void AttachControlHelperBase::PoseNow() {
  Tick();
  if (mirror && mirror->Helper()) mirror->Helper()->PoseNow();
}

void AttachControlHelperBase::OnUpdate() {
  // The local pointer keeps the contactor alive if `UpdateTransform` leads to its replacement.
  // Disposal during that call clears `entry`, hence the check afterwards.
  const auto placing = contactor;
  if (!placing) return;
  const TransformInfo pose = placing->UpdateTransform();
  if (entry && entry->IsActiveAndEnabled()) pose.SetTo(entry->GetTransform());
}

void AttachControlHelperBase::SetContactor(std::shared_ptr<IAttachContactor> value) {
  if (value == contactor) return;
  // The member already holds the new value when the old contactor is let go, and the old one lets
  // go before the new one takes the entry. Setting the same contactor again does nothing.
  if (const auto previous = std::exchange(contactor, std::move(value))) previous->Decontact();
  if (contactor) contactor->Contact(entry);
}

void AttachControlHelperBase::CreateMirror() {
  mirror =
      AttachController::Create(MirrorAttachBuildContext(*controller, body, controller->GameMode()));
}

void AttachControlHelperBase::TakeBodyColor() const {
  // Copies the colour once; later changes arrive as colour events.
  entry->colorableMaterial->SetColor(body->ColorableMaterial()->Color());
}

}  // namespace Ovanta::Body
