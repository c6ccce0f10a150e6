/*
 * Registers the collider base, its two shapes and the 2D body in one call.
 */
#include "engine/physics/physics_types.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody_2d.h"

namespace Engine {

void RegisterPhysicsTypes() { RegisterTypes<Collider, BoxCollider, MeshCollider, Rigidbody2D>(); }

}  // namespace Engine
