/*
 * Builds a handle's flat mesh from three fans of triangles, one for the line and one for each
 * knob. Each corner is added together with its blend shape delta, which keeps the two lists
 * equally long. A fan is closed right after its corners, since closing counts back from the end of
 * the vertex list.
 */
#include "game/body/editor/handle_mesh.h"

#include <numbers>

#include "engine/reflect/type_builder.h"

namespace Ovanta::Body {

void HandleMesh::Describe(TypeBuilder<HandleMesh>& type) {
  type.Base<Mesh>().Field("reach", &HandleMesh::reach);
}

MeshData HandleMesh::Generate() const {
  constexpr float kKnobRadius = 0.27F;
  constexpr float kLineRadius = 0.045F;
  constexpr int kKnobCorners = 24;

  MeshData data;
  BlendShape& widening = data.blendShapes.emplace_back();
  // `side` is -1 or 1, and `offset` counts from that knob's centre.
  const auto addCorner = [&](float side, Vector2 offset) {
    data.vertices.emplace_back(Vector2(side * reach.x, 0) + offset, 0);
    // With a reach of (1, 2) a right-hand corner moves by +1 and a left-hand one by -1, so the
    // knobs keep their size and only the line grows.
    widening.deltaVertices.emplace_back(side * (reach.y - reach.x), 0, 0);
  };
  const auto closeFan = [&data](int corners) {
    const int first = static_cast<int>(data.vertices.size()) - corners;
    for (int i = first + 1; i < first + corners - 1; ++i) {
      data.triangles.insert(data.triangles.end(), {first, i, i + 1});
    }
  };

  // Turning the offset by `side` lists the corners as left bottom, left top, right top, right
  // bottom, the same clockwise order as the knobs'.
  for (const float side : {-1.0F, 1.0F}) {
    addCorner(side, side * Vector2(-kKnobRadius, kLineRadius));
    addCorner(side, side * Vector2(-kKnobRadius, -kLineRadius));
  }
  closeFan(4);
  for (const float side : {-1.0F, 1.0F}) {
    for (int i = 0; i < kKnobCorners; ++i) {
      const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kKnobCorners;
      addCorner(side, kKnobRadius * Vector2(std::sin(angle), std::cos(angle)));
    }
    closeFan(kKnobCorners);
  }
  return data;
}

}  // namespace Ovanta::Body
