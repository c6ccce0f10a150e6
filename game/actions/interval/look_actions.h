/// Actions that change their target's opacity, colour or visibility.
#pragma once

#include "engine/math/color.h"
#include "game/actions/action.h"

namespace VxActions {

class VxFadeIn final : public VxFiniteTimeAction {
 public:
  explicit VxFadeIn(float seconds) : VxFiniteTimeAction(seconds) {}
  TimedPtr Reverse() const override;

 private:
  Writer Begin(SceneObject& target) const override;
};

class VxFadeOut final : public VxFiniteTimeAction {
 public:
  explicit VxFadeOut(float seconds) : VxFiniteTimeAction(seconds) {}
  TimedPtr Reverse() const override;

 private:
  Writer Begin(SceneObject& target) const override;
};

class VxFadeTo final : public VxFiniteTimeAction {
 public:
  VxFadeTo(float seconds, float opacity) : VxFiniteTimeAction(seconds), ToOpacity(opacity) {}

  const float ToOpacity;

 private:
  Writer Begin(SceneObject& target) const override;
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
