#include "toolkit/ui/input_axes/input_axis_provider.h"

namespace BrumelToolkit::InputAxes {

class InputAxisProvider::FakeAxis final : public IInputAxis {
 public:
  void AddOnValueChange(AxisHandler) override {}
  void RemoveOnValueChange(const AxisHandler&) override {}
  std::string Key() const override { return "FakeAxis"; }
  void SetKey(std::string) override {}
  float Value() const override { return 0; }
  void SetValue(float) override {}
  float Delta() const override { return 0; }
  void Reset() override {}
  void SetDefaultValue() override {}
};

InputAxisProvider::InputAxisProvider() : _fake(std::make_shared<FakeAxis>()) {}

void InputAxisProvider::RegisterDetector(std::shared_ptr<IInputDetector> detector) {
  _detectors.push_back(detector);
  std::shared_ptr<IInputAxis>& axis = _axisMap[detector->AxisName()];
  if (!axis) {
    axis = std::make_shared<InputAxis>();
    axis->SetKey(detector->AxisName());
  }
  detector->SetAxis(axis.get());
  detector->OnInit();
}

void InputAxisProvider::RemoveDetector(std::shared_ptr<IInputDetector> detector) {
  if (const auto at = std::ranges::find(_detectors, detector); at != _detectors.end()) {
    _detectors.erase(at);
  }
  detector->SetAxis(nullptr);
  detector->OnDispose();
}

std::shared_ptr<IInputAxis> InputAxisProvider::GetAxis(std::string_view key) const {
  const auto found = _axisMap.find(key);
  return found != _axisMap.end() ? found->second : _fake;
}

void InputAxisProvider::Clear() {
  while (!_detectors.empty()) RemoveDetector(_detectors.front());
  _axisMap.clear();
}

}  // namespace BrumelToolkit::InputAxes
