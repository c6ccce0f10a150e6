/// Actions that change their target's opacity, colour or visibility.
#pragma once

#include "engine/math/color.h"
#include "game/actions/action.h"

namespace VxActions {

namespace Detail {
// Opacity through the target's canvas group, image or renderers.
Writer Fade(float fromOpacity, float toOpacity);
Writer FadeObjectTo(SceneObject& target, float toOpacity);
}  // namespace Detail

/// From fully clear to opaque, or the other way round.
template <bool kIn>
class VxFade final : public VxFiniteTimeAction {
 public:
  explicit VxFade(float seconds) : VxFiniteTimeAction(seconds) {}
  TimedPtr Reverse() const override { return std::make_shared<VxFade<!kIn>>(Duration()); }

 private:
  Writer Begin(SceneObject&) const override { return Detail::Fade(kIn ? 0 : 1, kIn ? 1 : 0); }
};

using VxFadeIn = VxFade<true>;
using VxFadeOut = VxFade<false>;

/// From the opacity that its target has at the start to `ToOpacity`. `kFade` reads the start and
/// returns what writes the rest, so the one action serves each kind of thing that fades.
template <Writer (*kFade)(SceneObject& target, float toOpacity)>
class VxOpacityTo : public VxFiniteTimeAction {
 public:
  VxOpacityTo(float seconds, float opacity) : VxFiniteTimeAction(seconds), ToOpacity(opacity) {}

  const float ToOpacity;

 private:
  Writer Begin(SceneObject& target) const override { return kFade(target, ToOpacity); }
};

// Classes rather than aliases, so that an error names the action the caller wrote.
class VxFadeTo final : public VxOpacityTo<Detail::FadeObjectTo> {
 public:
  using VxOpacityTo::VxOpacityTo;
};

/// Both tints leave the material opaque.
class VxTintBy final : public VxFiniteTimeAction {
 public:
  VxTintBy(float seconds, float red, float green, float blue)
      : VxFiniteTimeAction(seconds), Delta{red, green, blue} {}
  TimedPtr Reverse() const override;

  const Color Delta;

 private:
  Writer Begin(SceneObject& target) const override;
};

class VxTintTo final : public VxFiniteTimeAction {
 public:
  VxTintTo(float seconds, float red, float green, float blue)
      : VxFiniteTimeAction(seconds), ColorTo{red, green, blue} {}

  const Color ColorTo;

 private:
  Writer Begin(SceneObject& target) const override;
};

/// Hidden for the first half of each blink. When it stops, the target is as visible as before.
class VxBlink final : public VxFiniteTimeAction {
 public:
  VxBlink(float seconds, unsigned numOfBlinks) : VxFiniteTimeAction(seconds), Times(numOfBlinks) {}

  StatePtr StartAction(const Target& target) const override;
  TimedPtr Reverse() const override { return std::make_shared<VxBlink>(Duration(), Times); }

  const unsigned Times;
};

}  // namespace VxActions
