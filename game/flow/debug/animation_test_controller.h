/// Shows a stored creature, which the pointer turns and the keys animate: A eats, S attacks, D
/// hurts and F kills.
#pragma once

#include <map>
#include <string>

#include "game/body/body_controller.h"
#include "game/body/metadata/robot_body_structure.h"

namespace Ovanta::GameDebug {

class AnimationTestController final : public Component {
 public:
  static constexpr float PositionLerpSpeed = 5;
  static constexpr float RotationLerpSpeed = 5;

  static void Describe(TypeBuilder<AnimationTestController>& type);

  GameMode mode = GameMode::Survival;
  /// In the data folder.
  std::string metaFileName;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void ReadKeys() const;
  void EatWith(std::string_view tag) const;
  void Turn();

  float maxAngularVelocity = 75;
  float angularVelocityAttenuation = 3;

  Ref<Body::BodyController> _body;
  Vector3 _targetDirection = kUp;
  Vector3 _lastDirection;
  float _angularVelocity = 0;
};

/// Gives the controller beside it what a login would have: a table of parts and, unless there is
/// one already, a creature in its file. It must start first.
class AnimationTestSetup final : public Component {
 public:
  static void Describe(TypeBuilder<AnimationTestSetup>& type);

 private:
  void OnStart() override;

  std::map<std::string, std::string> partTags;
  Body::Metadata::RobotBodyStructure sample;
};

}  // namespace Ovanta::GameDebug
