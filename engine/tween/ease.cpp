#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace Engine {

float Evaluate(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158F;
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear:
      break;
    case Ease::OutQuad:
      return 1 - rest * rest;
    case Ease::InOutSine:
      return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
    case Ease::InBack:
      return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Ease::OutBack:
      return 1 - Evaluate(Ease::InBack, rest);
  }
  return t;
}

}  // namespace Engine
