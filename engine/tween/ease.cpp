#include "engine/tween/ease.h"

#include <cmath>

namespace Engine {
namespace Easing {
namespace {

// Single precision, with sines, cosines and powers of two worked out in double precision, as the
// actions' curves have always been, so that their tests' literal values still hold.
constexpr float kPi = 3.1415927F;
/// Makes the back curves swing a tenth of the way past their ends.
constexpr float kOvershoot = 1.70158F;
/// The in-out back curve draws each half at half size, and needs this to swing as far.
constexpr float kHalfOvershoot = 2.5949094F;

float Sin(float radian) { return static_cast<float>(std::sin(double{radian})); }
float Cos(float radian) { return static_cast<float>(std::cos(double{radian})); }
float TwoToThe(float exponent) { return static_cast<float>(std::exp2(double{exponent})); }

/// An in curve turned about its middle.
float Out(auto in, float t) { return 1 - in(1 - t); }

/// An in curve for the first half, and its out curve for the second.
float InOut(auto in, float t) { return t < 0.5F ? 0.5F * in(2 * t) : 1 - 0.5F * in(2 - 2 * t); }

template <int kExponent>
float Power(float t) {
  float product = t;
  for (int i = 1; i < kExponent; ++i) product *= t;
  return product;
}

float Back(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

float Swing(float v, float period) { return Sin((v - period / 4) * 2 * kPi / period); }

}  // namespace

float SineIn(float time) { return 1 - Cos(time * kPi / 2); }
float SineOut(float time) { return Sin(time * kPi / 2); }
float SineInOut(float time) { return -0.5F * (Cos(kPi * time) - 1); }

float QuadIn(float time) { return Power<2>(time); }
float QuadOut(float time) { return Out(QuadIn, time); }
float QuadInOut(float time) { return InOut(QuadIn, time); }

float CubicIn(float time) { return Power<3>(time); }
float CubicOut(float time) { return Out(CubicIn, time); }
float CubicInOut(float time) { return InOut(CubicIn, time); }

float QuartIn(float time) { return Power<4>(time); }
float QuartOut(float time) { return Out(QuartIn, time); }
float QuartInOut(float time) { return InOut(QuartIn, time); }

float QuintIn(float time) { return Power<5>(time); }
float QuintOut(float time) { return Out(QuintIn, time); }
float QuintInOut(float time) { return InOut(QuintIn, time); }

float ExpoIn(float time) { return time == 0 ? 0 : TwoToThe(10 * (time - 1)) - 0.001F; }
float ExpoOut(float time) { return time == 1 ? 1 : 1 - TwoToThe(-10 * time); }
float ExpoInOut(float time) {
  return InOut([](float t) { return TwoToThe(10 * (t - 1)); }, time);
}

float CircIn(float time) { return 1 - std::sqrt(1 - time * time); }
float CircOut(float time) { return Out(CircIn, time); }
float CircInOut(float time) { return InOut(CircIn, time); }

float BackIn(float time) { return Back(time, kOvershoot); }
float BackOut(float time) { return Out(BackIn, time); }
float BackInOut(float time) {
  return InOut([](float t) { return Back(t, kHalfOvershoot); }, time);
}

float BounceIn(float time) { return Out(BounceTime, time); }
float BounceOut(float time) { return BounceTime(time); }
float BounceInOut(float time) { return InOut(BounceIn, time); }

float BounceTime(float time) {
  const auto arc = [time](float middle, float low) {
    return 7.5625F * Power<2>(time - middle / 2.75F) + low;
  };
  // The bounds are compared in double precision: in single precision a time on a bound could fall
  // on the other arc.
  if (time < 1 / 2.75) return arc(0, 0);
  if (time < 2 / 2.75) return arc(1.5F, 0.75F);
  if (time < 2.5 / 2.75) return arc(2.25F, 0.9375F);
  return arc(2.625F, 0.984375F);
}

float ElasticIn(float time, float period) {
  if (time == 0 || time == 1) return time;
  return -TwoToThe(10 * (time - 1)) * Swing(time - 1, period);
}

float ElasticOut(float time, float period) {
  if (time == 0 || time == 1) return time;
  return TwoToThe(-10 * time) * Swing(time, period) + 1;
}

float ElasticInOut(float time, float period) {
  if (time == 0 || time == 1) return time;
  const float v = 2 * time - 1;
  const float swing = Swing(v, period == 0 ? 0.45F : period);
  return v < 0 ? -0.5F * TwoToThe(10 * v) * swing : 0.5F * TwoToThe(-10 * v) * swing + 1;
}

}  // namespace Easing

float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      break;
    case Ease::OutQuad:
      return Easing::QuadOut(t);
    case Ease::InOutSine:
      return Easing::SineInOut(t);
    case Ease::InBack:
      return Easing::BackIn(t);
    case Ease::OutBack:
      return Easing::BackOut(t);
  }
  return t;
}

}  // namespace Engine
