/// Actions that bend the progress of another action along a curve.
#pragma once

#include <cmath>

#include "game/actions/composite/wrapper_actions.h"
#include "game/actions/easing/ease_math.h"

namespace VxActions {

/// By itself, linear.
class VxActionEase : public VxFiniteTimeAction {
 public:
  // Takes over the inner duration: a curve changes the pace within the action, not its length.
  explicit VxActionEase(TimedPtr action)
      : VxFiniteTimeAction(action->Duration()), InnerAction(action) {}

  StatePtr StartAction(const Target& target) const final {
    // The curve captures a bare `this`, so the action has to outlive the state; the base of the
    // state keeps it alive. The virtual call lets a subclass change the curve without touching how
    // the action starts.
    return std::make_shared<VxCurveState>(*this, target, InnerAction->StartAction(target),
                                          [this](float t) { return Curve(t); });
  }
  TimedPtr Reverse() const override { return Reversed<VxActionEase>(); }

  const TimedPtr InnerAction;

 protected:
  // Builds an `Ease` around the reversed inner action; the extra arguments, such as a rate or a
  // period, follow it in the constructor call.
  template <class Ease, class... Args>
  TimedPtr Reversed(Args... args) const {
    return std::make_shared<Ease>(InnerAction->Reverse(), args...);
  }

 private:
  // Maps progress to progress. A result outside 0 to 1 is passed on to the inner state unclamped.
  virtual float Curve(float t) const { return t; }
};

/// Its reverse follows `kMirror`.
template <float (*kCurve)(float), float (*kMirror)(float) = kCurve>
class VxCurveEase final : public VxActionEase {
 public:
  using VxActionEase::VxActionEase;
  // Playing a curve f backwards equals running the reversed action along 1 - f(1 - t), which is
  // why an "in" curve is paired with an "out" one. For t * t, 0.25 would give 1 - 0.5625 = 0.4375.
  // Swapping the two parameters means that a second reversal restores the first type.
  TimedPtr Reverse() const override { return Reversed<VxCurveEase<kMirror, kCurve>>(); }

 private:
  float Curve(float t) const override { return kCurve(t); }
};

using VxEaseSineIn = VxCurveEase<VxEaseMath::SineIn, VxEaseMath::SineOut>;
using VxEaseSineOut = VxCurveEase<VxEaseMath::SineOut, VxEaseMath::SineIn>;
using VxEaseSineInOut = VxCurveEase<VxEaseMath::SineInOut>;
using VxEaseQuadIn = VxCurveEase<VxEaseMath::QuadIn, VxEaseMath::QuadOut>;
using VxEaseQuadOut = VxCurveEase<VxEaseMath::QuadOut, VxEaseMath::QuadIn>;
using VxEaseQuadInOut = VxCurveEase<VxEaseMath::QuadInOut>;
using VxEaseCubicIn = VxCurveEase<VxEaseMath::CubicIn, VxEaseMath::CubicOut>;
using VxEaseCubicOut = VxCurveEase<VxEaseMath::CubicOut, VxEaseMath::CubicIn>;
using VxEaseCubicInOut = VxCurveEase<VxEaseMath::CubicInOut>;
using VxEaseQuartIn = VxCurveEase<VxEaseMath::QuartIn, VxEaseMath::QuartOut>;
using VxEaseQuartOut = VxCurveEase<VxEaseMath::QuartOut, VxEaseMath::QuartIn>;
using VxEaseQuartInOut = VxCurveEase<VxEaseMath::QuartInOut>;
using VxEaseQuintIn = VxCurveEase<VxEaseMath::QuintIn, VxEaseMath::QuintOut>;
using VxEaseQuintOut = VxCurveEase<VxEaseMath::QuintOut, VxEaseMath::QuintIn>;
using VxEaseQuintInOut = VxCurveEase<VxEaseMath::QuintInOut>;
using VxEaseExponentialIn = VxCurveEase<VxEaseMath::ExpoIn, VxEaseMath::ExpoOut>;
using VxEaseExponentialOut = VxCurveEase<VxEaseMath::ExpoOut, VxEaseMath::ExpoIn>;
using VxEaseExponentialInOut = VxCurveEase<VxEaseMath::ExpoInOut>;
using VxEaseCircIn = VxCurveEase<VxEaseMath::CircIn, VxEaseMath::CircOut>;
using VxEaseCircOut = VxCurveEase<VxEaseMath::CircOut, VxEaseMath::CircIn>;
using VxEaseCircInOut = VxCurveEase<VxEaseMath::CircInOut>;
using VxEaseBackIn = VxCurveEase<VxEaseMath::BackIn, VxEaseMath::BackOut>;
using VxEaseBackOut = VxCurveEase<VxEaseMath::BackOut, VxEaseMath::BackIn>;
using VxEaseBackInOut = VxCurveEase<VxEaseMath::BackInOut>;
using VxEaseBounceIn = VxCurveEase<VxEaseMath::BounceIn, VxEaseMath::BounceOut>;
using VxEaseBounceOut = VxCurveEase<VxEaseMath::BounceOut, VxEaseMath::BounceIn>;
using VxEaseBounceInOut = VxCurveEase<VxEaseMath::BounceInOut>;

/// By itself it is linear, and has no reverse.
class VxEaseElastic : public VxActionEase {
 public:
  explicit VxEaseElastic(TimedPtr action, float period = 0.3F)
      : VxActionEase(action), Period(period) {}
  // Callers have to expect null here. It must not go into a composite, whose constructor reads the
  // duration of each child.
  TimedPtr Reverse() const override { return nullptr; }

  const float Period;
};

// The counterpart of VxCurveEase for curves that also take the period, which its reverse keeps.
template <float (*kCurve)(float, float), float (*kMirror)(float, float) = kCurve>
class VxElasticCurve final : public VxEaseElastic {
 public:
  using VxEaseElastic::VxEaseElastic;
  TimedPtr Reverse() const override { return Reversed<VxElasticCurve<kMirror, kCurve>>(Period); }

 private:
  float Curve(float t) const override { return kCurve(t, Period); }
};

using VxEaseElasticIn = VxElasticCurve<VxEaseMath::ElasticIn, VxEaseMath::ElasticOut>;
using VxEaseElasticOut = VxElasticCurve<VxEaseMath::ElasticOut, VxEaseMath::ElasticIn>;
using VxEaseElasticInOut = VxElasticCurve<VxEaseMath::ElasticInOut>;

/// The base of the powers. By itself it is exponential, whatever its rate.
class VxEaseRateAction : public VxActionEase {
 public:
  // The rate serves as an exponent in the subclasses and is inverted by some of them, so it must
  // not be zero.
  VxEaseRateAction(TimedPtr action, float rate) : VxActionEase(action), Rate(rate) {}
  // Inverting twice restores the rate: 4 becomes 0.25 and then 4 again.
  TimedPtr Reverse() const override { return Reversed<VxEaseRateAction>(1 / Rate); }

  const float Rate;

 protected:
  // Computes in double and narrows only the result.
  static float Power(double base, double exponent) {
    return static_cast<float>(std::pow(base, exponent));
  }

 private:
  float Curve(float t) const override { return VxEaseMath::ExpoOut(t); }
};

// Raises progress to the rate: with rate 2, 0.5 gives 0.25, a slow start. A rate below 1 turns
// this into a fast start.
class VxEaseIn final : public VxEaseRateAction {
 public:
  using VxEaseRateAction::VxEaseRateAction;
  // Stays in the same class with the inverse exponent, so rate 2 comes back as 0.5, and progress
  // 0.25 then gives 0.5.
  TimedPtr Reverse() const override { return Reversed<VxEaseIn>(1 / Rate); }

 private:
  float Curve(float t) const override { return Power(t, Rate); }
};

// Uses the inverse exponent, so at rate 2 progress 0.25 gives 0.5, a fast start. It is the same
// curve as a VxEaseIn of rate 0.5.
class VxEaseOut final : public VxEaseRateAction {
 public:
  using VxEaseRateAction::VxEaseRateAction;
  TimedPtr Reverse() const override { return Reversed<VxEaseOut>(1 / Rate); }

 private:
  float Curve(float t) const override { return Power(t, 1 / Rate); }
};

class VxEaseInOut final : public VxEaseRateAction {
 public:
  using VxEaseRateAction::VxEaseRateAction;
  // The rate stays as it is, because the curve is symmetric about its middle: its value at 1 - t
  // is 1 minus its value at t.
  TimedPtr Reverse() const override { return Reversed<VxEaseInOut>(Rate); }

 private:
  float Curve(float t) const override {
    // Each half is a power curve squeezed into half the range, the second one turned around. At
    // rate 2, 0.25 gives 0.125 and 0.75 gives 0.875, and both halves meet at 0.5.
    return t < 0.5F ? 0.5F * Power(2 * t, Rate) : 1 - 0.5F * Power(2 - 2 * t, Rate);
  }
};

class VxEaseCustom final : public VxActionEase {
 public:
  // The function must not be empty, since calling an empty std::function throws
  // std::bad_function_call, here only once the action is updated.
  VxEaseCustom(TimedPtr action, std::function<float(float)> easeFunc)
      : VxActionEase(action), EaseFunc(std::move(easeFunc)) {}
  // The mirror of an arbitrary function is unknown, so the whole eased action is played from its
  // end: the inner state gets EaseFunc(1 - t). The inner action needs no reverse of its own, and
  // reversing the result gives this action back.
  TimedPtr Reverse() const override { return std::make_shared<VxReverseTime>(Self()); }

  const std::function<float(float)> EaseFunc;

 private:
  float Curve(float t) const override { return EaseFunc(t); }
};

}  // namespace VxActions
