#pragma once

namespace Ovanta::GamePlay {

/// Makes the playground, its food and its scenery known to templates.
void RegisterWorldTypes();

}  // namespace Ovanta::GamePlay
