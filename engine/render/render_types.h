/// Makes the drawing components and assets known to templates.
#pragma once

namespace Engine {

void RegisterRenderTypes();

}  // namespace Engine
