/// Shows the numbers of the body's vertices under the pressed pointer, and opposite it.
#pragma once

#include <string>
#include <vector>

#include "engine/render/skinned_mesh_renderer.h"
#include "game/prelude.h"

namespace Ovanta::GameDebug {

struct DebugVertex {
  int vertIndex = 0;
  Vector3 position;
};

class DebugBodyVertexViewer final : public Component {
 public:
  static void Describe(TypeBuilder<DebugBodyVertexViewer>& type);

  /// Between the world and the renderer's space.
  Vector3 W2L(Vector3 world) const;
  Vector3 L2W(Vector3 local) const;

  /// Moved with the renderer, but neither turned nor scaled.
  std::vector<DebugVertex> vertices;
  std::string outputVert;
  std::string outMirrorVert;
  std::string hitPoint;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  /// Marks the vertex nearest to a point, and returns its text.
  std::string Inspect(Vector3 world) const;

  Ref<SkinnedMeshRenderer> meshRenderer;
};

}  // namespace Ovanta::GameDebug
