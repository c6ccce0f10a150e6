/*
 * Registers the asset types and then the component types. The Renderer base is in neither list: it
 * is abstract, so a template could not create one.
 */
#include "engine/render/render_types.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/skeleton_animation.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"

namespace Engine {

void RegisterRenderTypes() {
  RegisterTypes<Texture, Sprite, Shader, Material, Mesh, SkeletonData>();
  RegisterTypes<Camera, MeshRenderer, SkinnedMeshRenderer, SpriteRenderer, ParticleSystem,
                SkeletonAnimation, TextMesh>();
}

}  // namespace Engine
