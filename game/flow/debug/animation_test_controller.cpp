/*
 * Shows one creature and animates it by hand. The setup's `OnStart` imports the part table and
 * makes sure that the creature's file exists. The controller's `OnStart` then loads that file and
 * builds the body from it, so the two starts depend on their order. From then on each frame takes
 * the pointer into `_targetDirection`, plays what the released keys ask for, and turns the body
 * while the speed of the turn goes to its animation.
 */
#include "game/flow/debug/animation_test_controller.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/reflect/type_builder.h"
#include "game/body/attach/attach_controller.h"
#include "game/body/metadata/body_meta_data_reader.h"
#include "game/body/robot/robot_body_generator.h"
#include "game/core/config/client_config.h"
#include "game/core/game.h"
#include "game/core/util/game_utils.h"
#include "game/flow/debug/physic_controller.h"
#include "toolkit/extensions/core_ext.h"

namespace Ovanta::GameDebug {

namespace Reader = Body::Metadata::BodyMetaDataReader;

void AnimationTestController::Describe(TypeBuilder<AnimationTestController>& type) {
  type.Base<Component>()
      .Field("mode", &AnimationTestController::mode)
      .Field("metaFileName", &AnimationTestController::metaFileName)
      .Field("maxAngularVelocity", &AnimationTestController::maxAngularVelocity)
      .Field("angularVelocityAttenuation", &AnimationTestController::angularVelocityAttenuation);
}

void AnimationTestController::OnStart() {
  const auto metadata = Reader::Load(metaFileName);
  if (!metadata) throw std::runtime_error("There is no creature in the file " + metaFileName);
  _body = Body::BodyController::CreateGameRuntimeBody(mode);
  _body->RebuildBody(*metadata, Body::BodyType::GamePlayRuntime);
}

void AnimationTestController::OnUpdate() {
  // `_body` stays empty when `OnStart` threw for want of a creature, and the steps below all use
  // it.
  if (!_body) return;
  if (Input::Instance().IsMouseHeld()) {
    // The direction outlives the press, so after the release the body goes on turning towards the
    // last one.
    _targetDirection = {Normalized(PointerFromScreenCentre()), 0};
  }
  ReadKeys();
  Turn();
}

void AnimationTestController::ReadKeys() const {
  const Input& input = Input::Instance();
  if (input.KeyWentUp(Key::A)) EatWith(Body::AttachTag::Mouth);
  if (input.KeyWentUp(Key::S)) EatWith(Body::AttachTag::Attack);
  if (input.KeyWentUp(Key::D)) _body->AnimationController().Hurt(Random::Range(1, 4));
  if (input.KeyWentUp(Key::F)) _body->AnimationController().Dead();
}

void AnimationTestController::EatWith(std::string_view tag) const {
  std::vector<int> ids;
  for (const auto& attach : _body->Attaches()) {
    // A part without data for this mode gives null and is passed over. The tag must be among the
    // split ones, so a part with several tags can serve both keys.
    const auto* config = Util::GameUtils::GetDataConfig(*attach, mode);
    if (config != nullptr && config->SplitTag().contains(tag)) ids.push_back(attach->Id());
  }
  _body->AnimationController().Eat(CoreExtensions::CoreExt::RandomPeek(ids), {}, {});
}

void AnimationTestController::Turn() {
  const float seconds = Time::DeltaTime();
  // Each frame covers a share of the angle that is left, so the turn slows as it nears its end: a
  // frame of 0.02 s covers 0.02 * 5, a tenth.
  _body->SetRotation(Slerp(_body->Rotation(), LookRotation(kForward, _targetDirection),
                           seconds * RotationLerpSpeed));
  const Vector3 last = std::exchange(_lastDirection, _targetDirection);
  // Adds up how far the target itself moved since the last frame, not the body. A sum of 30 over
  // the default 75 gives the animation 0.4. The decay comes after that, so this frame's turn
  // counts in full; with the pointer still, the sum sinks back towards 0, by 6% in a frame of 0.02
  // s.
  _angularVelocity += SignedAngle(_targetDirection, last, kForward);
  _body->AnimationController().SetDirection(_angularVelocity / maxAngularVelocity);
  _angularVelocity = Lerp(_angularVelocity, 0.0F, seconds * angularVelocityAttenuation);
}

void AnimationTestSetup::Describe(TypeBuilder<AnimationTestSetup>& type) {
  type.Base<Component>()
      .Field("partTags", &AnimationTestSetup::partTags)
      .Field("sample", &AnimationTestSetup::sample);
}

void AnimationTestSetup::OnStart() {
  const auto test = GetComponent<AnimationTestController>();
  const auto numbers = std::make_shared<Config::GameConfig>();
  for (const auto& [name, tags] : partTags) {
    Config::AttachDataEntity& part = numbers->attaches.attaches.emplace_back();
    part.name = name;
    part.tags = tags;
  }
  // Filed under the controller's own mode, because `EatWith` looks the parts up by that mode.
  Game::Config()->ImportConfigs({{test->mode, numbers}});
  // A creature that loads is kept, so `sample` does not overwrite one stored earlier.
  if (!Reader::Load(test->metaFileName)) {
    Reader::Save(*Body::RobotBodyGenerator().Generate(sample), test->metaFileName);
  }
}

}  // namespace Ovanta::GameDebug
