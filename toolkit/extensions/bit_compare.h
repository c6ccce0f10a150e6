#pragma once

#include "toolkit/prelude.h"

namespace BrumelToolkit::CoreExtensions::CoreExt {

/// Whether two integers or enumeration values have any bit in common.
template <class A, class B>
constexpr bool BitCompare(A source, B compareTo) {
  return (static_cast<int>(source) & static_cast<int>(compareTo)) != 0;
}

}  // namespace BrumelToolkit::CoreExtensions::CoreExt
