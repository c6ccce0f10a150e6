/// The curves along which a tween moves.
#pragma once

#include <boost/describe/enum.hpp>

namespace Engine {

BOOST_DEFINE_ENUM_CLASS(Ease, Linear, OutQuad, InOutSine, InBack, OutBack)

/// The progress at `t` from 0 to 1. The "back" curves overshoot.
float Evaluate(Ease ease, float t);

}  // namespace Engine
