/// The axes by name, and the detectors that feed them.
#pragma once

#include <map>
#include <string_view>

#include "toolkit/ui/input_axes/input_detector.h"

namespace BrumelToolkit::InputAxes {

class IInputAxisProvider {
 public:
  virtual ~IInputAxisProvider() = default;

  /// Binds it to the axis of its name, which is made if it is the first.
  virtual void RegisterDetector(std::shared_ptr<IInputDetector> detector) = 0;
  /// Its axis stays.
  virtual void RemoveDetector(std::shared_ptr<IInputDetector> detector) = 0;
  /// For an unknown name, an axis that is always at rest and ignores everything.
  virtual std::shared_ptr<IInputAxis> GetAxis(std::string_view key) const = 0;
  /// Removes every detector, and forgets the axes.
  virtual void Clear() = 0;
};

class InputAxisProvider final : public IInputAxisProvider {
 public:
  InputAxisProvider();

  void RegisterDetector(std::shared_ptr<IInputDetector> detector) override;
  void RemoveDetector(std::shared_ptr<IInputDetector> detector) override;
  std::shared_ptr<IInputAxis> GetAxis(std::string_view key) const override;
  void Clear() override;

 private:
  class FakeAxis;

  std::map<std::string, std::shared_ptr<IInputAxis>, std::less<>> _axisMap;
  std::vector<std::shared_ptr<IInputDetector>> _detectors;
  std::shared_ptr<IInputAxis> _fake;
};

inline float GetValue(const IInputAxisProvider& provider, std::string_view key) {
  return provider.GetAxis(key)->Value();
}

inline float GetDelta(const IInputAxisProvider& provider, std::string_view key) {
  return provider.GetAxis(key)->Delta();
}

inline void AddListener(const IInputAxisProvider& provider, std::string_view key,
                        AxisHandler handler) {
  provider.GetAxis(key)->AddOnValueChange(std::move(handler));
}

inline void RemoveListener(const IInputAxisProvider& provider, std::string_view key,
                           const AxisHandler& handler) {
  provider.GetAxis(key)->RemoveOnValueChange(handler);
}

}  // namespace BrumelToolkit::InputAxes
