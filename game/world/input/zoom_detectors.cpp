/*
 * Turns the scroll wheel and two-finger pinches into values of the zoom axis, and puts the axis
 * back to its default when an update brings no step.
 */
#include "game/world/input/zoom_detectors.h"

#include "engine/input/input.h"

namespace Ovanta::InputAdapt {

void MouseWheelZoom::OnUpdate() {
  const float turn = Input::Instance().ScrollDelta().y;
  if (Approximately(turn, 0)) return Axis()->SetDefaultValue();
  SetValue(turn);
}

void PinchZoom::OnUpdate() {
  constexpr float kUnitsPerPixel = 0.01F;
  const std::span<const Touch> touches = Input::Instance().Touches();
  if (touches.size() != 2) {
    _last.reset();
  } else if (touches[0].phase == TouchPhase::Moved && touches[1].phase == TouchPhase::Moved) {
    const float spread = glm::distance(touches[0].position, touches[1].position) * kUnitsPerPixel;
    // Stores the new spread and takes out the old one: 2.0 followed by 2.5 gives a step of 0.5.
    if (const auto last = std::exchange(_last, spread)) return SetValue(spread - *last);
  }
  Axis()->SetDefaultValue();
}

}  // namespace Ovanta::InputAdapt
