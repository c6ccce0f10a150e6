/// A creature as a single coloured mesh, for trying out movement without building a body.
#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "game/prelude.h"

namespace Ovanta::GamePlay {

class Monster final : public Component {
 public:
  static void Describe(TypeBuilder<Monster>& type);

  void Born(int bornId) { id = bornId; }
  void OnSync(Vector2 pos, Vector2 dir);
  void Dead();
  /// Gives the mesh its `color`.
  void Test() { mr->GetMaterial()->SetColor(color); }

  std::vector<Color> colors;
  Ref<MeshRenderer> mr;
  int id = 0;
  Color color;
};

}  // namespace Ovanta::GamePlay
