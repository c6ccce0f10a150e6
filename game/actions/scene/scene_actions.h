/// Actions on UI rectangles, cameras, particles and texts.
#pragma once

#include "engine/render/camera.h"
#include "game/actions/action.h"
#include "game/actions/interval/look_actions.h"

namespace VxActions {

/// Moves one vector of the target's rect transform to `End`. Its reverse logs an error and is null.
class VxRectChangeTo : public VxFiniteTimeAction {
 public:
  TimedPtr Reverse() const final;

 protected:
  using Getter = Vector2 (RectTransform::*)() const;
  using Setter = void (RectTransform::*)(Vector2);

  VxRectChangeTo(float seconds, Vector2 end, Getter get, Setter set)
      : VxFiniteTimeAction(seconds), End(end), _get(get), _set(set) {}

  const Vector2 End;

 private:
  Writer Begin(SceneObject& target) const final;

  Getter _get;
  Setter _set;
};

class VxUIAnchorPositionChangeTo final : public VxRectChangeTo {
 public:
  VxUIAnchorPositionChangeTo(float seconds, Vector2 position)
      : VxRectChangeTo(seconds, position, &RectTransform::AnchoredPosition,
                       &RectTransform::SetAnchoredPosition) {}

  Vector2 PositionEnd() const { return End; }
};

class VxUISizeChangeTo final : public VxRectChangeTo {
 public:
  VxUISizeChangeTo(float seconds, Vector2 size)
      : VxRectChangeTo(seconds, size, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta) {}

  Vector2 SizeEnd() const { return End; }
};

/// The target only decides how long it may run.
class VxCameraOSizeChangeTo final : public VxFiniteTimeAction {
 public:
  VxCameraOSizeChangeTo(float seconds, float size, Ref<Camera> camera)
      : VxFiniteTimeAction(seconds), SizeEnd(size), _camera(std::move(camera)) {}

  TimedPtr Reverse() const override;

  const float SizeEnd;

 private:
  Writer Begin(SceneObject& target) const override;

  Ref<Camera> _camera;
};

/// Gives every particle system in the tree the first one's start size, times the scale.
class VxScaleParticleTo final : public VxFiniteTimeAction {
 public:
  VxScaleParticleTo(float seconds, float startScale, float endScale)
      : VxFiniteTimeAction(seconds), StartScale(startScale), EndScale(endScale) {}

  const float StartScale;
  const float EndScale;

 private:
  Writer Begin(SceneObject& target) const override;
};

namespace Detail {
/// A UI text, or else a text in the world.
Writer FadeFontTo(SceneObject& target, float toOpacity);
}  // namespace Detail

class VxFontFadeTo final : public VxOpacityTo<Detail::FadeFontTo> {
 public:
  using VxOpacityTo::VxOpacityTo;
};

/// Only takes time.
template <bool kIn>
class VxSkeletonFade final : public VxFiniteTimeAction {
 public:
  explicit VxSkeletonFade(float seconds) : VxFiniteTimeAction(seconds) {}
  TimedPtr Reverse() const override { return std::make_shared<VxSkeletonFade<!kIn>>(Duration()); }
};

using VxSkeletonFadeIn = VxSkeletonFade<true>;
using VxSkeletonFadeOut = VxSkeletonFade<false>;

}  // namespace VxActions
