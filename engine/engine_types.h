/// Makes the engine's components and assets known to templates.
#pragma once

namespace Engine {

/// The `Runtime` calls it.
void RegisterEngineTypes();

}  // namespace Engine
