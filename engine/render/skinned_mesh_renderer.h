/// Shows a mesh that blend shapes reshape and bones bend.
#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Engine {

/// Template fields: `mesh`; `bones`, in the order of the mesh's bone indexes; `blendShapeWeights`.
/// The bones are applied by the graphics device, and the shapes here whenever a weight changes.
class SkinnedMeshRenderer final : public Renderer {
 public:
  static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

  const std::shared_ptr<Mesh>& SharedMesh() const { return mesh; }
  const std::vector<Ref<Transform>>& Bones() const { return bones; }

  int BlendShapeCount() const;
  /// 100 is the full shape. Both throw for a shape that the mesh does not have.
  float GetBlendShapeWeight(int shape) const;
  void SetBlendShapeWeight(int shape, float weight);

  /// The skin as it is drawn now, without bones or shapes, in this object's own space.
  MeshData BakeMesh() const;

  std::optional<Bounds> WorldBounds() const override;
  void Draw(Painter& painter) override;

 private:
  void OnWake() override { BindPoses(); }

  void RequireShape(int shape) const;
  const Mesh& ShapedMesh() const;
  const std::vector<Matrix4>& BindPoses() const;
  /// For each bone, from the mesh's space to the world; empty when the mesh is not skinned.
  std::vector<Matrix4> SkinMatrices() const;

  std::shared_ptr<Mesh> mesh;
  std::vector<Ref<Transform>> bones;
  std::vector<float> blendShapeWeights;

  /// Null until it is needed.
  mutable std::shared_ptr<Mesh> _shaped;
  mutable std::vector<Matrix4> _bindPoses;
};

}  // namespace Engine
