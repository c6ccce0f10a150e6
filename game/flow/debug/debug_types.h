/// Makes the developers' tools known to templates.
#pragma once

namespace Ovanta::GameDebug {

void RegisterDebugTypes();

}  // namespace Ovanta::GameDebug
