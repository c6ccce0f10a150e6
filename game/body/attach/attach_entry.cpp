#include "game/body/attach/attach_entry.h"

#include "engine/physics/collider.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/body/attach/attach_pointer.h"

namespace Ovanta::Body {

void AttachEntry::Describe(TypeBuilder<AttachEntry>& type) {
  type.Base<Component>()
      .Field("attachType", &AttachEntry::attachType)
      .Field("attachDirection", &AttachEntry::attachDirection)
      .Field("minScale", &AttachEntry::minScale)
      .Field("maxScale", &AttachEntry::maxScale)
      .Field("brightness", &AttachEntry::brightness)
      .Field("maxAdsorbDistance", &AttachEntry::maxAdsorbDistance)
      .Field("mirrorFuseDistance", &AttachEntry::mirrorFuseDistance)
      .Field("flipMirrorObject", &AttachEntry::flipMirrorObject)
      .Field("animator", &AttachEntry::animator)
      .Field("colorableMaterial", &AttachEntry::colorableMaterial);
}

Util::IAnimator& AttachEntry::Animator() const {
  if (!_wrapper) throw std::logic_error(ToString() + " did not come from its pool");
  return *_wrapper;
}

void AttachEntry::MouseDrag() const { MouseDrag(GetTransform().Position()); }

void AttachEntry::SetTouchable(bool touchable) {
  GetComponent<Collider>()->SetEnabled(touchable);
  GetComponent<AttachPointer>()->SetEnabled(touchable);
}

void AttachEntry::SetHighlighted(bool highlighted) const {
  colorableMaterial->SetBrightness(highlighted ? brightness : 1);
}

void AttachEntry::OnCreate() {
  _wrapper = std::make_unique<Util::DefaultAnimatorWrapper>(animator);
}

void AttachEntry::OnCollect() {
  OnMouseDrag.Clear();
  OnSelectStateChange.Clear();
  SetHighlighted(false);
  if (Selection::IsSelected(this)) Selection::Select(nullptr);
}

}  // namespace Ovanta::Body
