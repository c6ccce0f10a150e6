/// Shows a rigid mesh.
#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Engine {

class MeshRenderer final : public Renderer {
 public:
  static void Describe(TypeBuilder<MeshRenderer>& type);

  // Empty when there is no mesh.
  std::optional<Bounds> WorldBounds() const override;
  void Draw(Painter& painter) override;

  // Shared, so that several renderers can show one mesh and its buffers.
  std::shared_ptr<Mesh> mesh;
};

}  // namespace Engine
