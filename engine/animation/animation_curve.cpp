/*
 * Reads a curve from one of its notations and works out its value at a given time. Read fills the
 * keys, from a list, a single value, a wave or an object of times, then checks them and computes
 * their slopes. Evaluate relies on those checks: there is at least one key, and the times rise
 * strictly.
 */
#include "engine/animation/animation_curve.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "engine/reflect/codec.h"

namespace Engine {
namespace {

// A lone number fills all four components, a string is read as a colour, and a shorter list leaves
// the remaining components at their default.
Vector4 ReadValue(const JsonReader& json) {
  if (json.IsNumber()) return Vector4(json.Float());
  if (json.IsString()) {
    Color color;
    LoadValue(color, json);
    return {color.r, color.g, color.b, color.a};
  }
  const std::vector<JsonReader> numbers = json.Elements();
  if (numbers.size() > 4) throw JsonError("a key has at most four numbers");
  Vector4 value;
  for (int i = 0; i < std::ssize(numbers); ++i) value[i] = numbers[i].Float();
  return value;
}

float ReadTime(std::string_view text) {
  float time = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), time);
  // The number has to take up the whole text, so "0.5s" is refused.
  if (error != std::errc() || end != text.end()) {
    throw JsonError("\"" + std::string(text) + "\" is not the time of a key");
  }
  return time;
}

}  // namespace

AnimationCurve AnimationCurve::Read(const JsonReader& json, float neutral) {
  AnimationCurve curve;
  if (json.IsArray()) {
    const std::vector<JsonReader> values = json.Elements();
    // Three values land at 0, 0.5 and 1. The lower bound of 1 avoids a division by zero for a
    // single value, which lands at 0.
    const float spacing = 1 / std::max(static_cast<float>(values.size()) - 1, 1.0F);
    for (const JsonReader& value : values) {
      curve._keys.push_back({spacing * static_cast<float>(curve._keys.size()), ReadValue(value)});
    }
  } else if (!json.IsObject()) {
    curve._keys.push_back({0, ReadValue(json)});
  } else if (json.Find("wave")) {
    curve.ReadWave(json, neutral);
  } else {
    for (const auto& [time, value] : json.Members()) {
      curve._keys.push_back({ReadTime(time), ReadValue(value)});
    }
  }
  if (curve._keys.empty()) throw JsonError("a curve needs a key");
  // Equal times are refused as well, because the slopes and Evaluate divide by the gap between
  // neighbours.
  if (std::ranges::adjacent_find(curve._keys, std::greater_equal(), &Key::time) !=
      curve._keys.end()) {
    throw JsonError("the times of a curve's keys must rise");
  }
  curve.ComputeSlopes();
  return curve;
}

void AnimationCurve::ReadWave(const JsonReader& json, float neutral) {
  _keys = {{0, Vector4(neutral)}};
  // Cycles other than 0 are what tells Evaluate that this is a wave. With "cycles" given as 0, the
  // curve holds its middle, as a single key does.
  _cycles = 1;
  for (const auto& [key, value] : json.Members()) {
    if (key == "wave") {
      _amplitude = ReadValue(value);
    } else if (key == "about") {
      _keys.front().value = ReadValue(value);
    } else if (key == "cycles") {
      _cycles = value.Float();
    } else if (key == "lag") {
      _lag = value.Float();
    } else {
      throw JsonError("a wave has no \"" + std::string(key) + "\"");
    }
  }
}

void AnimationCurve::ComputeSlopes() {
  // The first and last keys have a neighbour on one side only and keep their default slope.
  for (std::size_t i = 1; i + 1 < _keys.size(); ++i) {
    Key& key = _keys[i];
    const Vector4 in = (key.value - _keys[i - 1].value) / (key.time - _keys[i - 1].time);
    const Vector4 out = (_keys[i + 1].value - key.value) / (_keys[i + 1].time - key.time);
    // The harmonic mean is what keeps the line between its keys.
    for (int c = 0; c < 4; ++c) {
      // Slopes of 1 and 3 give 1.5. Where the signs differ or one is 0, the key is a peak, a dip
      // or the edge of a plateau, and the line passes it level.
      key.slope[c] = in[c] * out[c] > 0 ? 2 * in[c] * out[c] / (in[c] + out[c]) : 0;
    }
  }
}

Vector4 AnimationCurve::Evaluate(float time) const {
  if (_cycles != 0) {
    const float angle = 2 * std::numbers::pi_v<float> * (time * _cycles - _lag);
    return _keys.front().value + _amplitude * std::sin(angle);
  }
  // Finds the first key later than the time, so a time exactly on a key starts from that key.
  // Before the first key and after the last, the curve holds the end value.
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  if (next == _keys.begin()) return next->value;
  const Key& key = *std::prev(next);
  if (next == _keys.end()) return key.value;

  const float span = next->time - key.time;
  const float t = (time - key.time) / span;
  // A cubic Hermite curve. At t = 0 and t = 1 the slope term vanishes and the keys' own values
  // remain. With level slopes, going from 0 to 10 gives 1.5625 at t = 0.25.
  return key.value + (next->value - key.value) * (t * t * (3 - 2 * t)) +
         (key.slope * (1 - t) - next->slope * t) * (span * t * (1 - t));
}

}  // namespace Engine
