/// A flat figure of sprites on bones, with one looping motion.
#pragma once

#include "engine/math/rotation.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"

namespace Engine {

///     { "asset": "SkeletonData", "duration": 3,
///       "bones": [{ "name": "Bell", "stretch": [[1, 1], [0.85, 1.1]] },
///                 { "name": "Tip", "parent": "Bell", "position": [0, -1], "turn": [-9, 9] }],
///       "skins": [{ "sprite": "Sea/Arms", "bones": ["Bell", "Tip"] },
///                 { "sprite": "Sea/Bell", "bones": ["Bell"] }] }
class SkeletonData final : public Asset {
 public:
  struct Bone {
    static void Describe(TypeBuilder<Bone>& type);

    std::string name;
    /// An earlier bone, or none.
    std::string parent;
    Vector2 position;
    float rotation = 0;
    /// Keys on top of the pose at rest, spaced evenly over the loop and joined smoothly.
    std::vector<Vector2> move;
    std::vector<float> turn;
    std::vector<Vector2> stretch;
    /// The share of the loop by which its keys come late.
    float lag = 0;
  };

  /// Later skins cover earlier ones.
  struct Skin {
    static void Describe(TypeBuilder<Skin>& type);

    /// Its pivot sits on the first bone.
    std::shared_ptr<Sprite> sprite;
    /// The bones that it follows, spread evenly from its top to its bottom.
    std::vector<std::string> bones;
  };

  static void Describe(TypeBuilder<SkeletonData>& type);

  /// Throws for a skin without a sprite or bones, and for a name that is no bone's.
  void OnAfterLoad();

  float Duration() const { return duration; }
  /// With room for the motion.
  const Bounds& GetBounds() const { return _bounds; }
  void Draw(Painter& painter, const Material& material, const Matrix4& toWorld, Color tint,
            float seconds) const;

 private:
  std::size_t IndexOf(const std::string& bone, std::size_t before) const;
  /// From each bone's space to the figure's: at a share of the loop, or else at rest.
  std::vector<Matrix4> Pose(std::optional<float> progress) const;
  /// The left and right end of each row of the skin, from the top.
  std::vector<Vertex> Rows(const Skin& skin, const std::vector<Matrix4>& pose) const;

  float duration = 1;
  std::vector<Bone> bones;
  std::vector<Skin> skins;

  std::vector<Matrix4> _rest;
  Bounds _bounds;
};

}  // namespace Engine
