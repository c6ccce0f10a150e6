/*
 * Walks outward from the changed weight, first up the list and then down, and changes the weights
 * it reaches in place.
 */
#include "game/body/metadata/shape_spreading.h"

#include "engine/math/vector.h"

namespace Ovanta::Body::Metadata {

void SpreadChange(std::vector<float>& weights, int count, int index, float change,
                  std::span<const float> factors) {
  weights.at(index) = ChangedWeight(weights.at(index), change);
  for (const int step : {1, -1}) {
    for (int distance = 1, at = index + step;
         at >= 0 && at < count && distance < std::ssize(factors); ++distance, at += step) {
      const float weight = weights.at(at) =
          ChangedWeight(weights.at(at), change * factors[distance]);
      // A drop ends at the second neighbour: -10 takes 10, 8 and 6, and the third keeps its
      // weight.
      const bool isSpent = change < 0 || (change > 0 && Engine::Approximately(weight, kFullWeight));
      if (distance == 2 && isSpent) break;
    }
  }
}

}  // namespace Ovanta::Body::Metadata
