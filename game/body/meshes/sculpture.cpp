/*
 * Puts lathes together into one skinned mesh and derives a blend shape from each swell. `Generate`
 * assembles the whole sculpture once without a swell and once more for each swell, then stores the
 * differences. This works because each pass appends the same pieces and places in the same order,
 * so that a vertex has the same number in all of them.
 */
#include "game/body/meshes/sculpture.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"

namespace Ovanta::Body {

namespace {

BoneWeights WeightsAt(float y, const std::vector<float>& joints, const std::vector<int>& bones) {
  // With joints at 0 and 2, y = 0.5 lies a quarter of the way, so the first bone gets 0.75 and the
  // second 0.25. Beyond the outer joints one bone carries everything. The search needs the joints
  // in rising order.
  const auto above = std::ranges::upper_bound(joints, y) - joints.begin();
  if (above == 0) return {{{bones.front(), 1}}};
  if (above == std::ssize(joints)) return {{{bones.back(), 1}}};
  const float share = InverseLerp(joints[above - 1], joints[above], y);
  return {{{bones[above - 1], 1 - share}, {bones[above], share}}};
}

void Append(MeshData& mesh, const SculpturePiece& piece, const LathePlace& place,
            const Swell& swell) {
  // A lathe numbers its vertices from 0, so its triangles are shifted by what the mesh already
  // holds; this must be read before any vertex is added.
  const auto first = static_cast<int>(mesh.vertices.size());
  for (const int index : piece.lathe.Triangles()) mesh.triangles.push_back(first + index);
  for (const LatheVertex& vertex : piece.lathe.Vertices(swell)) {
    mesh.vertices.push_back(place.position + place.rotation * vertex.position * place.scale);
    // The scale is the same in all directions, so a normal needs only the rotation.
    mesh.normals.push_back(place.rotation * vertex.normal);
    mesh.uvs.push_back(vertex.uv);
    mesh.colors.push_back(vertex.paint);
    // Joints are measured along the lathe before it is curled, placed or scaled, hence `vertex.y`
    // and not the final position.
    mesh.boneWeights.push_back(WeightsAt(vertex.y, piece.joints, place.bones));
  }
}

// Reuses the copy `to` for the result; both lists must be equally long, as `to - from` is taken
// vertex by vertex.
std::vector<Vector3> Difference(std::vector<Vector3> to, const std::vector<Vector3>& from) {
  std::ranges::transform(to, from, to.begin(), std::minus());
  return to;
}

}  // namespace

void LathePlace::Describe(TypeBuilder<LathePlace>& type) {
  type.Field("position", &LathePlace::position)
      .Field("rotation", &LathePlace::rotation)
      .Field("scale", &LathePlace::scale)
      .Field("bones", &LathePlace::bones);
}

void SculpturePiece::Describe(TypeBuilder<SculpturePiece>& type) {
  type.Field("lathe", &SculpturePiece::lathe)
      .Field("joints", &SculpturePiece::joints)
      .Field("places", &SculpturePiece::places);
}

void SculpturePiece::OnAfterLoad() const {
  for (const LathePlace& place : places) {
    // `WeightsAt` uses one index for both joints and bones, and needs at least one of each.
    if (joints.empty() || place.bones.size() != joints.size()) {
      throw JsonError("a place needs one bone for each joint");
    }
  }
}

void Sculpture::Describe(TypeBuilder<Sculpture>& type) {
  type.Base<Mesh>().Field("pieces", &Sculpture::pieces).Field("swells", &Sculpture::swells);
}

MeshData Sculpture::Assemble(const Swell& swell) const {
  MeshData mesh;
  for (const SculpturePiece& piece : pieces) {
    for (const LathePlace& place : piece.places) Append(mesh, piece, place, swell);
  }
  return mesh;
}

MeshData Sculpture::Generate() const {
  MeshData mesh = Assemble({});
  for (const Swell& swell : swells) {
    // Each swell is measured against the plain mesh, not on top of the others. Its index in
    // `swells` is the blend shape's index and the number in its name, from "Swell0" on.
    const MeshData swollen = Assemble(swell);
    mesh.blendShapes.push_back({"Swell" + std::to_string(mesh.blendShapes.size()),
                                Difference(swollen.vertices, mesh.vertices),
                                Difference(swollen.normals, mesh.normals)});
  }
  return mesh;
}

}  // namespace Ovanta::Body
