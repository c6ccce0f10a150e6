#pragma once

namespace Ovanta {

/// Makes this folder's types known to templates.
void RegisterCoreTypes();

}  // namespace Ovanta
