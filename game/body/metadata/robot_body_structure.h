/// The compact form in which the server sends a robot's body.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/type.h"
#include "game/prelude.h"

namespace Ovanta::Body::Metadata {

struct RobotBodyAttach {
  static void Describe(TypeBuilder<RobotBodyAttach>& type);

  int id = 0;
  std::string type;
  float bodyAngle = 0;  ///< About 0 is the head, about 180 the tail, all else the side.
  bool isMirrorActive = false;
};

/// An index that `points` lacks throws `std::out_of_range`.
struct RobotBodyBlendShape {
  static constexpr int kShapeCount = 6;

  static void Describe(TypeBuilder<RobotBodyBlendShape>& type);

  void Reset();
  /// Changes one weight by `scale`, and its neighbours by less the farther they are.
  void SetScale(int blendShapeIndex, float scale);
  /// The weight that the change would give; it changes nothing itself.
  float SetBlendShape(int index, float scaleDelta, float factor) const;
  void Rand();

  std::vector<float> points = std::vector<float>(kShapeCount);  ///< Each from 0 to 100.
};

struct RobotBodyStructure {
  static void Describe(TypeBuilder<RobotBodyStructure>& type);

  /// Throws `JsonError`.
  static std::shared_ptr<RobotBodyStructure> FromJson(std::string_view json);
  std::string ToJson() const;

  std::vector<RobotBodyAttach> attaches;
  RobotBodyBlendShape bodyBlendShape;
  /// Both only carried: the looks are drawn from the seed.
  std::string colorId;
  std::string patternId;
  int size = 0;  ///< The size gear.
  int seed = 0;
};

}  // namespace Ovanta::Body::Metadata
