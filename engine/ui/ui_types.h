#pragma once

namespace Engine {

/// Makes this folder's types known to templates.
void RegisterUiTypes();

}  // namespace Engine
