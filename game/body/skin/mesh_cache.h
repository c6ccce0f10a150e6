/// A copy of a mesh's geometry.
#pragma once

#include "engine/render/mesh.h"
#include "game/prelude.h"

namespace Ovanta::Body {

struct MeshCache {
  void Update(const Mesh& mesh) {
    vertices = mesh.Data().vertices;
    normals = mesh.Data().normals;
    triangles = mesh.Data().triangles;
  }

  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<int> triangles;
};

}  // namespace Ovanta::Body
