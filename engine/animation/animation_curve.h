/// A value of up to four numbers over the course of a clip.
#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/reflect/json.h"

namespace Engine {

/// Either a sine wave or a smooth line through keys that never overshoots them.
class AnimationCurve {
 public:
  /// docs/animation.md has the notations. A wave swings about `neutral` unless it says otherwise.
  static AnimationCurve Read(const JsonReader& json, float neutral);

  /// `time` is the fraction of the clip, 0 to 1.
  Vector4 Evaluate(float time) const;

 private:
  struct Key {
    float time = 0;
    Vector4 value;
    Vector4 slope;
  };

  void ReadWave(const JsonReader& json, float neutral);
  void ComputeSlopes();

  std::vector<Key> _keys;  ///< A wave has one, which is its middle.
  Vector4 _amplitude;
  float _cycles = 0;
  float _lag = 0;
};

}  // namespace Engine
