/*
 * Reshapes a mesh by its blend shapes and then bends it by its bones. ShapedMesh applies the
 * weights and keeps the result until one changes; BindPoses keeps the matrices from the mesh's
 * space to each bone's at rest. Draw hands the shaped mesh to the painter with matrices to the
 * world, whereas BakeMesh bends the vertices itself, in the object's own space. A mesh without
 * bone weights yields no matrices and simply follows its object.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"
#include "engine/render/painter.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

constexpr float kFullWeight = 100;

// A null ancestor makes it climb past the root. Each parent is multiplied on the left, so that the
// innermost transform is applied first.
Matrix4 ToAncestor(const Transform* from, const Transform* ancestor) {
  Matrix4 matrix;
  for (; from != ancestor; from = from->Parent()) {
    matrix = Compose(from->LocalPosition(), from->LocalRotation(), from->LocalScale()) * matrix;
  }
  return matrix;
}

/// From one object's space to another's. It goes no higher than their common ancestor, and so stays
/// exact however far from the origin, or however small, the two are.
Matrix4 Between(const Transform& from, const Transform& to) {
  // Without a common ancestor this ends at null, and both matrices then take in every parent.
  const Transform* common = &from;
  while (common != nullptr && !to.IsChildOf(*common)) common = common->Parent();
  return glm::inverse(ToAncestor(&to, common)) * ToAncestor(&from, common);
}

// Goes by the shorter list, so a shape without normal deltas leaves the normals as they are.
void AddScaled(std::vector<Vector3>& values, const std::vector<Vector3>& deltas, float factor) {
  for (std::size_t i = 0; i < std::min(values.size(), deltas.size()); ++i) {
    values[i] += deltas[i] * factor;
  }
}

}  // namespace

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
  type.Base<Renderer>()
      .Field("mesh", &SkinnedMeshRenderer::mesh)
      .Field("bones", &SkinnedMeshRenderer::bones)
      .Field("blendShapeWeights", &SkinnedMeshRenderer::blendShapeWeights);
}

int SkinnedMeshRenderer::BlendShapeCount() const {
  return mesh ? static_cast<int>(mesh->Data().blendShapes.size()) : 0;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int shape) const {
  RequireShape(shape);
  return shape < std::ssize(blendShapeWeights) ? blendShapeWeights[shape] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int shape, float weight) {
  // Reading the weight also checks the index before anything is resized. An unchanged weight keeps
  // the shaped mesh.
  if (GetBlendShapeWeight(shape) == weight) return;
  // The list may be shorter than the number of shapes: setting shape 2 of 3 to 50 in an empty list
  // gives 0, 0, 50.
  blendShapeWeights.resize(BlendShapeCount());
  blendShapeWeights[shape] = weight;
  _shaped = nullptr;
}

MeshData SkinnedMeshRenderer::BakeMesh() const {
  if (!mesh) return {};
  const MeshData& shaped = ShapedMesh().Data();
  MeshData baked{shaped.vertices, shaped.normals, shaped.uvs, shaped.colors, shaped.triangles};

  std::vector<Matrix4> skin = BindPoses();
  for (std::size_t i = 0; i < skin.size(); ++i) {
    skin[i] = Between(*bones[i], GetTransform()) * skin[i];
  }
  for (std::size_t i = 0; i < baked.vertices.size() && !skin.empty(); ++i) {
    Matrix4 blended(0);
    // `at` throws when a vertex names a bone beyond the list.
    for (const auto& [bone, weight] : shaped.boneWeights[i]) blended += skin.at(bone) * weight;
    baked.vertices[i] = MultiplyPoint(blended, baked.vertices[i]);
    if (baked.normals.empty()) continue;
    // Scaled bones and the blending change a normal's length, so it is brought back to 1.
    baked.normals[i] = Normalized(MultiplyVector(blended, baked.normals[i]));
  }
  return baked;
}

std::optional<Bounds> SkinnedMeshRenderer::WorldBounds() const {
  if (!mesh) return std::nullopt;
  const Bounds& local = ShapedMesh().GetBounds();
  // Each vertex ends up between the places to which its bones alone would take it.
  std::vector<Vector3> corners;
  for (const Matrix4& matrix : SkinMatrices()) {
    const Bounds moved = TransformBounds(matrix, local);
    // The boxes lie along the axes, so two opposite corners are enough to span each.
    corners.insert(corners.end(), {moved.Min(), moved.Max()});
  }
  return corners.empty() ? TransformBounds(GetTransform().LocalToWorld(), local)
                         : BoundsOf(corners);
}

void SkinnedMeshRenderer::Draw(Painter& painter) {
  painter.DrawMesh(ShapedMesh(), *SharedMaterial(), GetTransform().LocalToWorld(), SkinMatrices());
}

void SkinnedMeshRenderer::RequireShape(int shape) const {
  if (shape < 0 || shape >= BlendShapeCount()) {
    throw std::out_of_range(Name() + " has no blend shape " + std::to_string(shape));
  }
}

const Mesh& SkinnedMeshRenderer::ShapedMesh() const {
  // This holds for an empty list too. The mesh itself then serves, and no copy is made.
  if (std::ranges::all_of(blendShapeWeights, [](float weight) { return weight == 0; }))
    return *mesh;
  if (_shaped) return *_shaped;

  const MeshData& base = mesh->Data();
  MeshData data{base.vertices, base.normals,   base.uvs,
                base.colors,   base.triangles, base.boneWeights};
  for (int shape = 0; shape < BlendShapeCount(); ++shape) {
    // A weight of 50 adds half of each delta. The shapes add up, each measured from the base mesh,
    // so their order does not matter.
    const float factor = GetBlendShapeWeight(shape) / kFullWeight;
    AddScaled(data.vertices, base.blendShapes[shape].deltaVertices, factor);
    AddScaled(data.normals, base.blendShapes[shape].deltaNormals, factor);
  }
  for (Vector3& normal : data.normals) normal = Normalized(normal);
  _shaped = std::make_shared<Mesh>(std::move(data));
  return *_shaped;
}

const std::vector<Matrix4>& SkinnedMeshRenderer::BindPoses() const {
  if (!_bindPoses.empty() || !mesh || mesh->Data().boneWeights.empty()) return _bindPoses;
  const std::vector<Matrix4>& given = mesh->Data().bindPoses;
  if (bones.size() > MeshData::kMaxBones || (!given.empty() && given.size() != bones.size())) {
    throw std::logic_error("The bones of " + Name() + " do not fit its mesh");
  }
  std::vector<Matrix4> poses = given;
  for (std::size_t i = poses.size(); i < bones.size(); ++i) {
    // When the mesh brings no poses, the way the bones stand at this moment counts as rest. OnWake
    // asks for the poses so that this is settled on waking, before later motion could be taken for
    // rest.
    poses.push_back(Between(GetTransform(), *bones[i]));
  }
  return _bindPoses = std::move(poses);
}

std::vector<Matrix4> SkinnedMeshRenderer::SkinMatrices() const {
  std::vector<Matrix4> skin = BindPoses();
  for (std::size_t i = 0; i < skin.size(); ++i) skin[i] = bones[i]->LocalToWorld() * skin[i];
  return skin;
}

}  // namespace Engine
