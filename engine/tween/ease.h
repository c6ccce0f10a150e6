/// The curves along which a tween, an action or a camera blend moves from progress 0 to progress 1.
/// The back and elastic curves overshoot, and the exponential in and in-out ones end just short.
#pragma once

#include <boost/describe/enum.hpp>

namespace Engine {

BOOST_DEFINE_ENUM_CLASS(Ease, Linear, OutQuad, InOutSine, InBack, OutBack)

/// The progress at `t` from 0 to 1.
float Evaluate(Ease ease, float t);

namespace Easing {

float SineIn(float time);
float SineOut(float time);
float SineInOut(float time);

float QuadIn(float time);
float QuadOut(float time);
float QuadInOut(float time);

float CubicIn(float time);
float CubicOut(float time);
float CubicInOut(float time);

float QuartIn(float time);
float QuartOut(float time);
float QuartInOut(float time);

float QuintIn(float time);
float QuintOut(float time);
float QuintInOut(float time);

float ExpoIn(float time);
float ExpoOut(float time);
float ExpoInOut(float time);

float CircIn(float time);
float CircOut(float time);
float CircInOut(float time);

float BackIn(float time);
float BackOut(float time);
float BackInOut(float time);

float BounceIn(float time);
float BounceOut(float time);
float BounceInOut(float time);

/// The arcs of a ball that falls from 1 and bounces three times, lower each time.
float BounceTime(float time);

float ElasticIn(float time, float period);
float ElasticOut(float time, float period);
/// A period of 0 counts as 0.45.
float ElasticInOut(float time, float period);

}  // namespace Easing
}  // namespace Engine
