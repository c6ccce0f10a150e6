#include "engine/render/render_types.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

namespace Engine {

void RegisterRenderTypes() { RegisterTypes<Texture, Sprite, Shader, Material, Mesh, Camera>(); }

}  // namespace Engine
