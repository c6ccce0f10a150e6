/// A number that lives elsewhere.
#pragma once

#include <functional>
#include <utility>

namespace Ovanta::Body {

// Stores no number: each read calls the getter and each write the setter. An empty function throws
// when called, and whatever they capture by reference must outlive this object.
class FloatHandler {
 public:
  FloatHandler(std::function<float()> getter, std::function<void(float)> setter)
      : _getter(std::move(getter)), _setter(std::move(setter)) {}

  float Value() const { return _getter(); }
  void SetValue(float value) const { _setter(value); }

 private:
  std::function<float()> _getter;
  std::function<void(float)> _setter;
};

}  // namespace Ovanta::Body
