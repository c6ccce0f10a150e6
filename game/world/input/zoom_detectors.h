/// The two gestures that drive the zoom axis.
#pragma once

#include <optional>

#include "game/prelude.h"
#include "game/world/input/input_axis_type.h"
#include "toolkit/ui/input_axes/input_detector.h"

namespace Ovanta::InputAdapt {

class MouseWheelZoom final : public InputAxes::InputDetectorBase {
 public:
  std::string AxisName() const override { return std::string(InputAxisType::Zoom); }
  void OnInit() override { SetValue(0); }

 private:
  void OnUpdate() override;
};

/// Positive while two fingers move apart. The first moving frame of a pinch gives no step.
class PinchZoom final : public InputAxes::InputDetectorBase {
 public:
  std::string AxisName() const override { return std::string(InputAxisType::Zoom); }
  void OnInit() override { Axis()->SetDefaultValue(); }

 private:
  void OnUpdate() override;

  std::optional<float> _last;
};

}  // namespace Ovanta::InputAdapt
