/// The easing curves, from progress 0 to progress 1. Back and elastic ones overshoot, and the
/// exponential in and in-out ones end just short.
#pragma once

namespace VxActions::VxEaseMath {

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

float BounceTime(float time);

float ElasticIn(float time, float period);
float ElasticOut(float time, float period);
/// A period of 0 counts as 0.45.
float ElasticInOut(float time, float period);

}  // namespace VxActions::VxEaseMath
