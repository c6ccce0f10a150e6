/*
 * Poses a tree of bones and bends sprites along them. Pose turns the keys into one matrix per
 * bone, Rows moves the edges of a skin by those matrices, and Draw joins the rows into quads.
 * OnAfterLoad has to run first: it checks the data, stores the pose at rest that Rows measures
 * against, and finds the bounds by sampling the loop.
 */
#include "engine/render/skeleton_data.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/mesh.h"

namespace Engine {
namespace {

constexpr std::size_t kRowsPerBone = 4;
constexpr int kBoundsSamples = 16;

/// A closed Catmull-Rom curve through the keys.
template <class T>
T Sample(const std::vector<T>& keys, float progress, T absent) {
  if (keys.empty()) return absent;
  const float place = glm::fract(progress) * static_cast<float>(keys.size());
  // key(1) is the key at or before `place` and key(2) the next one; the remainder wraps around at
  // both ends. With the keys -9 and 9 and a progress of 0.25, `place` is 0.5, key(1) is -9, key(2)
  // is 9, and the result is 0.
  const auto key = [&](std::size_t n) {
    return keys[(static_cast<std::size_t>(place) + keys.size() + n - 1) % keys.size()];
  };
  const float t = glm::fract(place);
  const T leaving = (key(2) - key(0)) * 0.5F;
  const T arriving = (key(3) - key(1)) * 0.5F;
  // The cubic Hermite form: a smooth step from key to key, plus the slopes at both. The second
  // term is zero at either key, so the curve passes through them.
  return glm::mix(key(1), key(2), t * t * (3 - 2 * t)) +
         (leaving * (1 - t) - arriving * t) * (t * (1 - t));
}

}  // namespace

void SkeletonData::Bone::Describe(TypeBuilder<Bone>& type) {
  type.Field("name", &Bone::name)
      .Field("parent", &Bone::parent)
      .Field("position", &Bone::position)
      .Field("rotation", &Bone::rotation)
      .Field("move", &Bone::move)
      .Field("turn", &Bone::turn)
      .Field("stretch", &Bone::stretch)
      .Field("lag", &Bone::lag);
}

void SkeletonData::Skin::Describe(TypeBuilder<Skin>& type) {
  type.Field("sprite", &Skin::sprite).Field("bones", &Skin::bones);
}

void SkeletonData::Describe(TypeBuilder<SkeletonData>& type) {
  type.Base<Asset>()
      .Field("duration", &SkeletonData::duration)
      .Field("bones", &SkeletonData::bones)
      .Field("skins", &SkeletonData::skins);
}

void SkeletonData::OnAfterLoad() {
  if (duration <= 0) throw JsonError("the loop needs a duration");
  // Rows reads `_rest`, so it must be filled before the skins are sampled.
  _rest = Pose(std::nullopt);
  std::vector<Vector3> points;
  for (const Skin& skin : skins) {
    if (!skin.sprite || skin.bones.empty()) throw JsonError("a skin needs a sprite and a bone");
    for (int i = 0; i < kBoundsSamples; ++i) {
      for (const Vertex& vertex : Rows(skin, Pose(static_cast<float>(i) / kBoundsSamples))) {
        points.push_back(vertex.position);
      }
    }
  }
  _bounds = BoundsOf(points);
}

void SkeletonData::Draw(Painter& painter, const Material& material, const Matrix4& toWorld,
                        Color tint, float seconds) const {
  const std::vector<Matrix4> pose = Pose(seconds / duration);
  for (const Skin& skin : skins) {
    std::vector<Vertex> rows = Rows(skin, pose);
    for (Vertex& vertex : rows) vertex = {MultiplyPoint(toWorld, vertex.position), vertex.uv, tint};
    painter.Use(&skin.sprite->GetTexture(), &material);
    for (std::size_t i = 0; i + 3 < rows.size(); i += 2) {
      // The vertices come as left, right, left, right; the last two are swapped to go around the
      // quad.
      painter.Quads(std::array{rows[i], rows[i + 1], rows[i + 3], rows[i + 2]});
    }
  }
}

std::size_t SkeletonData::IndexOf(const std::string& bone, std::size_t before) const {
  for (std::size_t i = 0; i < before; ++i) {
    if (bones[i].name == bone) return i;
  }
  throw JsonError("there is no earlier bone \"" + bone + "\"");
}

std::vector<Matrix4> SkeletonData::Pose(std::optional<float> progress) const {
  std::vector<Matrix4> pose;
  for (const Bone& bone : bones) {
    const auto keyed = [&](const auto& keys, auto atRest) {
      return progress ? Sample(keys, *progress - bone.lag, atRest) : atRest;
    };
    const Matrix4 local = Compose({bone.position + keyed(bone.move, Vector2(0)), 0},
                                  AngleAxis(bone.rotation + keyed(bone.turn, 0.0F), kForward),
                                  {keyed(bone.stretch, Vector2(1)), 1});
    // The parent is sought only among the bones already posed, so its matrix is ready and no bone
    // can be its own ancestor.
    pose.push_back(bone.parent.empty() ? local : pose[IndexOf(bone.parent, pose.size())] * local);
  }
  return pose;
}

std::vector<Vertex> SkeletonData::Rows(const Skin& skin, const std::vector<Matrix4>& pose) const {
  const Matrix4& atRest = _rest[IndexOf(skin.bones.front(), bones.size())];
  std::vector<Matrix4> chain;
  for (const std::string& name : skin.bones) {
    const std::size_t bone = IndexOf(name, bones.size());
    // The bone's motion since rest, applied to the sprite as it sits on the first bone. At rest
    // each of these comes to `atRest`, which leaves the skin unbent.
    chain.push_back(pose[bone] * glm::inverse(_rest[bone]) * atRest);
  }

  const Rect rect = skin.sprite->WorldRect();
  const std::size_t last = chain.size() - 1;
  const std::size_t count = std::max<std::size_t>(last * kRowsPerBone, 1);
  std::vector<Vertex> rows;
  for (std::size_t row = 0; row <= count; ++row) {
    const std::size_t link = row / kRowsPerBone;
    const float toNext = static_cast<float>(row % kRowsPerBone) / kRowsPerBone;
    // Three bones give a `count` of 8. Row 5 takes 0.75 of the second bone and 0.25 of the third;
    // row 8 lands on the third, where the minimum keeps the index in range.
    const Matrix4 matrix = chain[link] * (1 - toNext) + chain[std::min(link + 1, last)] * toNext;
    for (const float u : {0.0F, 1.0F}) {
      const Vector2 uv(u, 1 - static_cast<float>(row) / static_cast<float>(count));
      rows.push_back({MultiplyPoint(matrix, {rect.Min() + rect.Size() * uv, 0}), uv});
    }
  }
  return rows;
}

}  // namespace Engine
