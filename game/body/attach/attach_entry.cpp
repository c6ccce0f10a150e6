/*
 * Links a part's pooled scene object to the pointer, the selection and the pool. Drags and
 * selection are only passed on as events; moving the part is left to those who subscribe. OnCreate
 * wraps the animator, and OnCollect removes what one use has left behind before the object serves
 * another part.
 */
#include "game/body/attach/attach_entry.h"

#include "engine/physics/collider.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/body/attach/attach_pointer.h"
#include "game/body/skin/model_util.h"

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

void AttachEntry::MouseDrag(Vector2 pressedAt) const {
  const Vector3 base = GetTransform().Position();
  const Vector3 pointer = ModelUtil::ScreenToWorldPoint(*Camera::Main(), base, pressedAt);
  // The depth is dropped, so the hold is a shift in the plane of x and y. With the base at (2, 1,
  // -3) and the pressed point at (1.5, 1, -3), listeners get (0.5, 0, 0).
  MouseDrag(Vector3(Vector2(base - pointer), 0));
}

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
  // The listeners go first, so the deselection at the end no longer reaches the part that is being
  // given up. For the same reason the highlight has to be taken off by hand.
  OnMouseDrag.Clear();
  OnSelectStateChange.Clear();
  SetHighlighted(false);
  if (Selection::IsSelected(this)) Selection::Select(nullptr);
}

}  // namespace Ovanta::Body
