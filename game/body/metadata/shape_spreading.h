/// How a change of one blend shape carries over to its neighbours, so that a body stays smooth.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace Ovanta::Body::Metadata {

inline constexpr float kFullWeight = 100;

inline float ChangedWeight(float weight, float change) {
  return std::clamp(weight + change, 0.0F, kFullWeight);
}

/// Changes one of the first `count` weights, and the others by `factors[distance]` of that. It goes
/// beyond the second neighbour only while it grows and that one is not full. An index that
/// `weights` lacks throws `std::out_of_range`.
void SpreadChange(std::vector<float>& weights, int count, int index, float change,
                  std::span<const float> factors);

}  // namespace Ovanta::Body::Metadata
