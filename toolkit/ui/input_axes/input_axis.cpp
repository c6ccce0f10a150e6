#include "toolkit/ui/input_axes/input_axis.h"

#include "engine/core/streams.h"

namespace BrumelToolkit::InputAxes {

InputAxis::InputAxis(float defaultValue) : _value(defaultValue) {
  EveryFrame({this, &InputAxis::Step});
}

void InputAxis::SetValue(float value) {
  _value = value;
  _onValueChange({value, _delta});
}

void InputAxis::Reset() {
  SetDefaultValue();
  _onValueChange.Clear();
  _key.clear();
}

}  // namespace BrumelToolkit::InputAxes
