/// Comparing vectors in tests: EXPECT_TRUE(Near(actual, {1, 2, 3})).
#pragma once

#include <type_traits>

#include <gtest/gtest.h>

#include "engine/math/vector.h"

namespace Testing {

// Compares the distance, not each component: two axes off by 0.00008 each are 0.000113 apart and
// fail at the default tolerance. `expected` takes no part in deduction, so a braced list works and
// `actual` sets N.
template <glm::length_t N>
testing::AssertionResult Near(const glm::vec<N, float>& actual,
                              const std::type_identity_t<glm::vec<N, float>>& expected,
                              float tolerance = 1e-4F) {
  if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  auto failure = testing::AssertionFailure() << "got";
  for (glm::length_t i = 0; i < N; ++i) failure << ' ' << actual[i];
  failure << ", expected";
  for (glm::length_t i = 0; i < N; ++i) failure << ' ' << expected[i];
  return failure;
}

}  // namespace Testing
