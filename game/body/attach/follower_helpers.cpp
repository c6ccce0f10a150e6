/*
 * Gives parts that follow something else their behaviour. A part in play is bound to a stored
 * point of the skin, and a mirror copy to the transform of its original, with a contactor that
 * depends on the original's type. At each update the copy also takes over the original's
 * animation. In the editor the copy passes its input to the original and lights up with it, so
 * that the two act as one.
 */
#include "game/body/attach/follower_helpers.h"

#include "game/body/body_controller.h"
#include "game/body/placement/following_contactors.h"

namespace Ovanta::Body {

void DefaultAttachControlHelper::Initialize(AttachController& part,
                                            const AttachBuildContext& context) {
  // A context without a description throws std::bad_cast here, before anything has been set up.
  const auto& metadata = dynamic_cast<const DeserializeAttachBuildContext&>(context).metadata;
  AttachControlHelperBase::Initialize(part, context);
  entry->SetTouchable(false);
  TakeBodyColor();
  SetContactor(std::make_shared<StaticBodyContactor>(
      Rebuild(metadata.virtualVertexMeta, *body->boneRoot), metadata.scale));
  contactor->UpdateTransform().SetTo(entry->GetTransform());
  // Left to the end because the copy reads the colour and the pose of this part as soon as it is
  // made.
  if (metadata.isMirrorAttachExist) CreateMirror();
}

void MirrorAttachControlHelper::Initialize(AttachController& part,
                                           const AttachBuildContext& context) {
  const AttachController& origin = *dynamic_cast<const MirrorAttachBuildContext&>(context).origin;
  AttachControlHelperBase::Initialize(part, context);
  _origin = origin.Entry();
  if (origin.Type() == AttachType::GamePlayRuntime) {
    SetContactor(std::make_shared<StaticMirrorContactor>(_origin->GetTransform(), body));
  } else if (origin.Type() == AttachType::BiologyEditor) {
    SetContactor(std::make_shared<MirrorContactor>(_origin->GetTransform(), body));
    PassInputToOrigin();
  } else {
    throw std::out_of_range("A mirror copy has no copy of its own");
  }
  entry->SetTouchable(origin.Type() == AttachType::BiologyEditor);
  SyncOriginColor();
  // Now, while the bones are at rest, and in time for a picture that is taken at once.
  OnUpdate();
}

// The original must have its colour by now; both helpers that make a copy call TakeBodyColor
// before CreateMirror.
void MirrorAttachControlHelper::SyncOriginColor() const {
  entry->colorableMaterial->SetColor(_origin->colorableMaterial->Color());
}

void MirrorAttachControlHelper::PassInputToOrigin() {
  const auto select = [this](bool selected) {
    // Selecting the original takes the selection away from the copy, which calls this again with
    // false. That call must do nothing, or it would disturb the new selection.
    if (selected) Selection::Select(_origin);
  };
  // Held by the copy, the pointer lies on the copy's side, where the part follows it mirrored.
  const auto drag = [this](Vector3 held) { _origin->MouseDrag(held); };
  subscriptions.Add(entry->OnSelectStateChange.Subscribe({this, select}));
  subscriptions.Add(entry->OnMouseDrag.Subscribe({this, drag}));
  // The copy's highlight follows the original's selection and not its own, which it gives away at
  // once.
  subscriptions.Add(_origin->OnSelectStateChange.Subscribe({entry, &AttachEntry::SetHighlighted}));
}

void MirrorAttachControlHelper::OnUpdate() {
  AttachControlHelperBase::OnUpdate();
  if (entry->flipMirrorObject && entry->IsActiveAndEnabled()) {
    Transform& transform = entry->GetTransform();
    // The half turn is about the part's own up axis and belongs on a rotation that the base has
    // just written. Applied again to its own result it would cancel out, as two turns of 180
    // degrees make a full one.
    transform.SetLocalRotation(transform.LocalRotation() * AngleAxis(180, kUp));
  }
  entry->Animator().CopyStateFrom(&_origin->Animator());
  entry->Animator().CopyParameterFrom(&_origin->Animator());
}

}  // namespace Ovanta::Body
