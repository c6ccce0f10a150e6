/// Lets the toolkit use the engine's names bare.
#pragma once

namespace Engine {}

namespace BrumelToolkit {
using namespace Engine;
}  // namespace BrumelToolkit
