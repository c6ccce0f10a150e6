/*
 * Carries the compact robot body to JSON and back, and edits its shape weights. The Describe
 * functions list what the reflection reads and writes, so the text depends on the names quoted
 * there. SetScale, SetBlendShape and Rand all come down to ChangedWeight, which holds each result
 * between 0 and 100.
 */
#include "game/body/metadata/robot_body_structure.h"

#include <algorithm>
#include <array>

#include "engine/core/random.h"
#include "engine/reflect/records.h"
#include "engine/reflect/type_builder.h"
#include "game/body/metadata/shape_spreading.h"

namespace Ovanta::Body::Metadata {
namespace {

/// By the distance from the shape that is changed.
constexpr std::array kFactors{1.0F, 0.8F, 0.6F, 0.45F, 0.3F, 0.1F};

}  // namespace

void RobotBodyAttach::Describe(TypeBuilder<RobotBodyAttach>& type) {
  type.Field("id", &RobotBodyAttach::id)
      .Field("type", &RobotBodyAttach::type)
      .Field("bodyAngle", &RobotBodyAttach::bodyAngle)
      .Field("isMirrorActive", &RobotBodyAttach::isMirrorActive);
}

void RobotBodyBlendShape::Describe(TypeBuilder<RobotBodyBlendShape>& type) {
  type.Field("points", &RobotBodyBlendShape::points);
}

void RobotBodyBlendShape::Reset() { std::ranges::fill(points, 0.0F); }

void RobotBodyBlendShape::SetScale(int blendShapeIndex, float scale) {
  SpreadChange(points, kShapeCount, blendShapeIndex, scale, kFactors);
}

float RobotBodyBlendShape::SetBlendShape(int index, float scaleDelta, float factor) const {
  // At a weight of 70, a delta of 50 with a factor of 0.8 asks for 110 and gives 100.
  return ChangedWeight(points.at(index), scaleDelta * factor);
}

void RobotBodyBlendShape::Rand() {
  Reset();
  for (int i = 0; i < std::ssize(points); ++i) {
    // Each draw adds to what the earlier ones spread here: from zero, a first draw of 50 leaves
    // 50, 40, 30, 22.5, 15 and 5 for the next to change.
    SetScale(i, Random::Range(-kFullWeight, kFullWeight));
  }
}

void RobotBodyStructure::Describe(TypeBuilder<RobotBodyStructure>& type) {
  type.Field("attaches", &RobotBodyStructure::attaches)
      .Field("bodyBlendShape", &RobotBodyStructure::bodyBlendShape)
      .Field("colorId", &RobotBodyStructure::colorId)
      .Field("patternId", &RobotBodyStructure::patternId)
      .Field("size", &RobotBodyStructure::size)
      .Field("seed", &RobotBodyStructure::seed);
}

std::shared_ptr<RobotBodyStructure> RobotBodyStructure::FromJson(std::string_view json) {
  return std::make_shared<RobotBodyStructure>(Engine::FromJson<RobotBodyStructure>(json));
}

std::string RobotBodyStructure::ToJson() const { return Engine::ToJson(*this); }

}  // namespace Ovanta::Body::Metadata
