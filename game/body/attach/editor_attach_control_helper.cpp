/*
 * Runs a part that the player places by hand. A new part starts in the hand and a stored one on
 * the skin; both are then driven by a DynamicBodyContactor, whose callbacks show or hide the
 * mirror copy, show the price and dispose of the part. Serialize writes the description from which
 * StartOnSkin can set the part up again.
 */
#include "game/body/attach/editor_attach_control_helper.h"

#include "engine/input/input.h"
#include "game/body/body_controller.h"
#include "game/body/placement/dynamic_body_contactor.h"
#include "game/core/game.h"
#include "game/core/numbers/narrow.h"
#include "game/core/util/game_utils.h"
#include "game/flow/dialogs/dna_tip_toast.h"

namespace Ovanta::Body {

using Self = EditorAttachControlHelper;

void EditorAttachControlHelper::Initialize(AttachController& part,
                                           const AttachBuildContext& context) {
  AttachControlHelperBase::Initialize(part, context);
  entry->SetTouchable(true);
  entry->Animator().SetBool("inEditor", true);
  TakeBodyColor();
  subscriptions.Add(entry->OnSelectStateChange.Subscribe({this, &Self::OnSelectStateChange}));
  // The class of the context decides: only a stored part brings a description, and for the others
  // the cast gives null.
  if (const auto* stored = dynamic_cast<const DeserializeAttachBuildContext*>(&context)) {
    StartOnSkin(stored->metadata);
  } else {
    StartInHand();
  }
}

void EditorAttachControlHelper::StartInHand() {
  // The copy is made before the contactor is set, because OnAttach uses it without a test.
  CreateMirror();
  SetContactor(std::make_shared<DynamicBodyContactor>(
      body, DynamicBodyContactor::Callbacks{
                {this, &Self::OnAttach}, {this, &Self::OnDetach}, {this, &Self::OnActive}}));
  Placement().StartDragging();
  // Run at once, so that the part does not stay at its far waiting place for a frame. If the
  // pointer has let go already, this can dispose of the part, hence the test of the copy below.
  OnUpdate();
  if (mirror) mirror->SetActive(false);
}

void EditorAttachControlHelper::StartOnSkin(const Metadata::AttachMetadata& metadata) {
  // The price was shown when the part was first placed. So OnActive is not among the callbacks
  // here, while taking the part off still shows the price coming back.
  _paidFor = true;
  entry->GetTransform().SetLocalScale(metadata.scale);
  SetContactor(std::make_shared<DynamicBodyContactor>(
      body, DynamicBodyContactor::Callbacks{{this, &Self::OnAttach}, {this, &Self::OnDetach}}));
  // On the skin, the copy is hidden just when the part has fused with it, so a description without
  // a copy stands for a fused part.
  Placement().RestOn(Rebuild(metadata.virtualVertexMeta, *body->boneRoot),
                     !metadata.isMirrorAttachExist);
  // The copy takes its first pose from the original while it is created, so the original must have
  // its scale and place by now.
  CreateMirror();
  mirror->SetActive(metadata.isMirrorAttachExist);
}

void EditorAttachControlHelper::OnUpdate() {
  AttachControlHelperBase::OnUpdate();
  // The update of the base can end in OnDetach, which disposes of the part, so the entry may be
  // gone here.
  if (entry && IsInHand()) body->onPartInHand(entry->GetTransform());
}

bool EditorAttachControlHelper::IsInHand() const {
  return contactor && Placement().IsMouseDragging() && !Placement().IsAttached();
}

bool EditorAttachControlHelper::IsBroughtIn() const {
  return contactor && Placement().IsMouseDragging() && !Placement().IsTakenFromTheBody();
}

// An empty contactor also ends in the exception, which is why IsInHand and IsBroughtIn test it
// first.
DynamicBodyContactor& EditorAttachControlHelper::Placement() const {
  auto* placement = dynamic_cast<DynamicBodyContactor*>(contactor.get());
  if (placement == nullptr) throw std::bad_cast();
  return *placement;
}

std::optional<Metadata::AttachMetadata> EditorAttachControlHelper::Serialize() {
  Metadata::AttachMetadata metadata;
  metadata.virtualVertexMeta = ToMetadata(Placement().Serialize(), *body->boneRoot);
  metadata.attachType = entry->attachType;
  metadata.isMirrorAttachExist = mirror->Active();
  metadata.scale = entry->GetTransform().LocalScale();
  if (mirror->Active()) {
    metadata.bodyAngle =
        SignedAngle(body->GetTransform().Up(), entry->GetTransform().Up(), -kForward);
  }
  return metadata;
}

void EditorAttachControlHelper::OnSelectStateChange(bool selected) const {
  entry->SetHighlighted(selected);
  entry->Animator().SetBool("idle", !selected);
}

void EditorAttachControlHelper::OnAttach(const VirtualVertex* vertex) const {
  // A null vertex means that the part has left the skin. On the body's axis the part and its copy
  // are one, so the copy is hidden there too.
  mirror->SetActive(vertex != nullptr && !Placement().IsFuse());
}

void EditorAttachControlHelper::OnActive() {
  _paidFor = true;
  entry->Animator().SetTrigger("outfit");
  ShowPrice(-1);
  body->onAttachesEdited();
}

void EditorAttachControlHelper::OnDetach() {
  // A part that is let go before it ever sat on the skin has cost nothing, so nothing comes back.
  // The price must be shown before Dispose, which clears the kind it is looked up by.
  if (_paidFor) ShowPrice(1);
  controller->Dispose();
  // Told after Dispose, so that listeners find the body's list without this part.
  body->onAttachesEdited();
}

void EditorAttachControlHelper::ShowPrice(int sign) const {
  const auto* config = Util::GameUtils::GetDataConfig(*controller, controller->GameMode());
  if (config == nullptr || config->price == 0) return;
  // Where the part was let go, and never over the controls around the creature.
  UI::DnaTipToast::ShowAtScreenPosition(Input::Instance().MousePosition(),
                                        Config::Narrow(std::int64_t{sign} * config->price),
                                        body->freeArea);
}

}  // namespace Ovanta::Body
