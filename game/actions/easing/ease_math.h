/// The easing curves by the names the actions know them by. They are the engine's own, so an action
/// and a tween along the same curve move alike.
#pragma once

#include "engine/tween/ease.h"

namespace VxActions::VxEaseMath {

using Engine::Easing::SineIn;
using Engine::Easing::SineInOut;
using Engine::Easing::SineOut;

using Engine::Easing::QuadIn;
using Engine::Easing::QuadInOut;
using Engine::Easing::QuadOut;

using Engine::Easing::CubicIn;
using Engine::Easing::CubicInOut;
using Engine::Easing::CubicOut;

using Engine::Easing::QuartIn;
using Engine::Easing::QuartInOut;
using Engine::Easing::QuartOut;

using Engine::Easing::QuintIn;
using Engine::Easing::QuintInOut;
using Engine::Easing::QuintOut;

using Engine::Easing::ExpoIn;
using Engine::Easing::ExpoInOut;
using Engine::Easing::ExpoOut;

using Engine::Easing::CircIn;
using Engine::Easing::CircInOut;
using Engine::Easing::CircOut;

using Engine::Easing::BackIn;
using Engine::Easing::BackInOut;
using Engine::Easing::BackOut;

using Engine::Easing::BounceIn;
using Engine::Easing::BounceInOut;
using Engine::Easing::BounceOut;
using Engine::Easing::BounceTime;

using Engine::Easing::ElasticIn;
using Engine::Easing::ElasticInOut;
using Engine::Easing::ElasticOut;

}  // namespace VxActions::VxEaseMath
