#include "toolkit/progress/progress_sequence.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

namespace BrumelToolkit::ProgressGroup {

float ProgressSequence::ProgressPercent() const {
  const auto current = static_cast<float>(ProgressCurrent());
  const auto done = current - static_cast<float>(ProgressMin());
  const std::int64_t max = ProgressMax();
  return done / static_cast<float>(max - ProgressMin());
}

int ProgressSequence::Sum(int (IProgressProvider::*figure)() const) const {
  std::int64_t sum = 0;
  for (const auto& provider : _providers()) {
    sum += (*provider.*figure)();
    if (!std::in_range<int>(sum)) throw std::overflow_error("The progress does not fit an int");
  }
  return static_cast<int>(sum);
}

}  // namespace BrumelToolkit::ProgressGroup
