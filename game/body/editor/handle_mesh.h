/// The flat shape of a scale handle: a line across the body with a knob at either end. Its one
/// blend shape moves the knobs apart.
#pragma once

#include "engine/render/mesh.h"
#include "game/prelude.h"

namespace Ovanta::Body {

class HandleMesh final : public Mesh {
 public:
  static void Describe(TypeBuilder<HandleMesh>& type);

  Vector2 Reach() const { return reach; }

 private:
  MeshData Generate() const override;

  /// From the middle to a knob, at weight 0 and at 100.
  Vector2 reach{1, 2};
};

}  // namespace Ovanta::Body
