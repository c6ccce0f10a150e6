/// In the flow's test program, the name of a host below `kStuckDomain` is looked up for as long as
/// `StuckLookups` holds it, as with a name server that does not answer; then it is not found. Other
/// names are looked up as ever.
#pragma once

#include "tests/support/gate.h"

namespace Testing {

inline constexpr const char* kStuckDomain = ".stuck.test";

/// Never destroyed: a lookup that was given up may end after the test, or never.
Gate& StuckLookups();

}  // namespace Testing
