/*
 * Places a mesh in the world through its object's transform, for its bounds and for drawing alike.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/painter.h"
#include "engine/scene/transform.h"

namespace Engine {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
  type.Base<Renderer>().Field("mesh", &MeshRenderer::mesh);
}

std::optional<Bounds> MeshRenderer::WorldBounds() const {
  if (!mesh) return std::nullopt;
  return TransformBounds(GetTransform().LocalToWorld(), mesh->GetBounds());
}

void MeshRenderer::Draw(Painter& painter) {
  // Needs a mesh, whereas `WorldBounds` copes with none by returning nothing.
  painter.DrawMesh(*mesh, *SharedMaterial(), GetTransform().LocalToWorld());
}

}  // namespace Engine
