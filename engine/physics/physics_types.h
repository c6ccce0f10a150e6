/// Makes the colliders and the rigid body known to templates.
#pragma once

namespace Engine {

void RegisterPhysicsTypes();

}  // namespace Engine
