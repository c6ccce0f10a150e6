/// Counts heap allocations, for code that promises to make none.
#pragma once

#include <cstddef>
#include <functional>

namespace Testing {

/// How many `action` makes on the calling thread.
std::size_t CountAllocations(const std::function<void()>& action);

}  // namespace Testing
