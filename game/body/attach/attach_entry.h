/// The root of a part's pooled scene object, with the settings of its kind.
#pragma once

#include <memory>

#include "engine/core/event.h"
#include "game/body/attach/attach_kinds.h"
#include "game/body/looks/colorable_material.h"
#include "game/core/util/animator_wrapper.h"
#include "game/core/util/providers.h"
#include "toolkit/pool/pool_events.h"
#include "toolkit/ui/selection/selection.h"

namespace Ovanta::Body {

class AttachEntry final : public Component,
                          public ObjectPool::IPoolEventHandler,
                          public Selection::ISelection,
                          public Util::IAttachTypeProvider {
 public:
  static void Describe(TypeBuilder<AttachEntry>& type);

  std::string AttachType() const override { return attachType; }
  /// Throws unless it came from its pool.
  Util::IAnimator& Animator() const;

  /// Takes it by the point of the screen where the press began.
  void MouseDrag(Vector2 pressedAt) const;
  /// `held` runs from the pointer to the part's base, in the world, as the press found it.
  void MouseDrag(Vector3 held) const { OnMouseDrag(held); }
  /// When it is not, the pointer reaches the body behind it.
  void SetTouchable(bool touchable);
  void SetHighlighted(bool highlighted) const;

  void OnSelect() override { OnSelectStateChange(true); }
  void OnDeselect() override { OnSelectStateChange(false); }
  void OnCreate() override;
  void OnReuse() override {}
  void OnCollect() override;

  std::string attachType;
  AttachDirection attachDirection = AttachDirection::Side;
  float minScale = 0.5F;
  float maxScale = 2;
  float brightness = 1.5F;  ///< While it is selected.
  /// How near to the skin the pointer must be for it to snap on, in the world.
  float maxAdsorbDistance = 0.2F;
  /// Within this many degrees of the body's axis, it and its mirror copy become one.
  float mirrorFuseDistance = 5;
  /// Turns the mirror copy over, so that the two move as each other's image.
  bool flipMirrorObject = false;
  Ref<Engine::Animator> animator;
  Ref<ColorableMaterial> colorableMaterial;

  /// In every frame of a drag of it, with where it is held.
  Event<Vector3> OnMouseDrag;
  Event<bool> OnSelectStateChange;

 private:
  std::unique_ptr<Util::IAnimator> _wrapper;
};

}  // namespace Ovanta::Body
