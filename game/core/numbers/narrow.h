/// For sums and products of the server's numbers, which need not fit an `int`.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Ovanta::Config {

/// The nearest `int`.
constexpr int Narrow(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

}  // namespace Ovanta::Config
