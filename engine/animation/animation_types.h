/// Makes the animator and its assets known to templates.
#pragma once

namespace Engine {

void RegisterAnimationTypes();

}  // namespace Engine
