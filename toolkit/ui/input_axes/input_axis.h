/// A named, continuous input such as zoom, apart from the device that produces it.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "toolkit/prelude.h"

namespace BrumelToolkit::InputAxes {

struct AxisValueChangeEventArg {
  float current = 0;
  /// The axis's `Delta` from its last step, not the distance to the value that is replaced.
  float delta = 0;
};

using AxisHandler = Handler<AxisValueChangeEventArg>;

class IInputAxis : public Trackable {
 public:
  /// The handlers hear of every `SetValue`.
  virtual void AddOnValueChange(AxisHandler handler) = 0;
  virtual void RemoveOnValueChange(const AxisHandler& handler) = 0;

  virtual std::string Key() const = 0;
  virtual void SetKey(std::string key) = 0;
  virtual float Value() const = 0;
  virtual void SetValue(float value) = 0;
  /// How far the value moved between the last two frames.
  virtual float Delta() const = 0;

  /// `SetDefaultValue`, and forgets its key and its handlers.
  virtual void Reset() = 0;
  /// Sets value and delta to 0, and tells nobody.
  virtual void SetDefaultValue() = 0;
};

class InputAxis final : public IInputAxis {
 public:
  explicit InputAxis(float defaultValue = 0);

  void AddOnValueChange(AxisHandler handler) override { _onValueChange.Add(std::move(handler)); }
  void RemoveOnValueChange(const AxisHandler& handler) override { _onValueChange.Remove(handler); }
  std::string Key() const override { return _key; }
  void SetKey(std::string key) override { _key = std::move(key); }
  float Value() const override { return _value; }
  void SetValue(float value) override;
  float Delta() const override { return _delta; }
  void Reset() override;
  void SetDefaultValue() override { _value = _delta = 0; }

 private:
  void Step() { _delta = _value - std::exchange(_lastFrameValue, _value); }

  float _lastFrameValue = 0;
  float _value;
  float _delta = 0;
  Event<AxisValueChangeEventArg> _onValueChange;
  std::string _key;
};

}  // namespace BrumelToolkit::InputAxes
