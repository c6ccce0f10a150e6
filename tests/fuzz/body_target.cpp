/*
 * Feeds JSON descriptions of bodies through parsing, building, animation, physics and drawing.
 * `Read` turns the input into body data, by way of the generator if it describes a robot, and
 * `Run` rebuilds a runtime body from that and lets it act for two frames. One offline season
 * serves all inputs, so each run has to clear away its own body.
 */
#include "engine/core/log.h"
#include "engine/core/scope_exit.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "game/body/body_controller.h"
#include "game/body/robot/robot_body_generator.h"
#include "game/core/game.h"
#include "game/world/properties/property_template.h"
#include "tests/fuzz/target.h"
#include "tests/stage/crowd.h"
#include "tests/stage/offline_season.h"

namespace Ovanta::Fuzz {
namespace {

using namespace Body;
using namespace Body::Metadata;

SharedBody Generate(RobotBodyStructure structure) {
  return Game::Make<RobotBodyGenerator>()->Generate(structure);
}

// The kind is told by one key: text that has "bodyBlendShape" anywhere is read as a robot's
// structure, and other text as finished body data.
SharedBody Read(std::string_view json) {
  const bool isRobot = json.find("bodyBlendShape") != std::string_view::npos;
  return isRobot ? Generate(*RobotBodyStructure::FromJson(json)) : BodyMetadata::FromJson(json);
}

class BodyTarget final : public ITarget {
 public:
  std::vector<std::string> Seeds() override {
    // One part at a time: short inputs are quick to run, and a change in them is likely to matter.
    std::vector<std::string> seeds;
    RobotBodyStructure robot = Stage::Crowd::BodyOf(1);
    // Loops over a copy, because the body of the loop overwrites `robot.attaches`. Each part gives
    // two seeds, one for either branch of `Read`.
    for (const RobotBodyAttach& part : std::vector(robot.attaches)) {
      robot.attaches = {part};
      seeds.push_back(robot.ToJson());
      seeds.push_back(Generate(robot)->ToJson());
    }
    seeds.push_back(Stage::Crowd::BodyOf(2).ToJson());
    return seeds;
  }

  void Run(std::string_view input) override {
    const SharedBody description = Read(input);
    const auto body = BodyController::CreateGameRuntimeBody(GameMode::Survival);
    // Runs on exceptions too, while `body` still exists, so that a refused description does not
    // leave its body to the next input.
    const ScopeExit recover([&] {
      body->Recovery();
      _season.Step();
    });
    body->RebuildBody(*description, BodyType::GamePlayRuntime);
    // Guarded by itself, so that figures which are refused do not keep the body from eating,
    // moving and being drawn.
    Log::Guarded([&] {
      const GamePlay::PropertyTemplate figures(GameMode::Survival, description, true);
      body->AnimationController().SetSpeed(figures.speed.Value());
    });
    body->AnimationController().Eat(1, [](Vector3) {}, [] {});
    _season.Step(2);
    // The results of the ray and of the tiny picture are dropped. What counts is that physics and
    // drawing cope with the body.
    Physics::RaycastAll({-kForward, kForward});
    DrawPicture(*Game::Make<Camera>(), {8, 8});
  }

 private:
  Stage::OfflineSeason _season;
};

}  // namespace

std::unique_ptr<ITarget> MakeBodyTarget() { return std::make_unique<BodyTarget>(); }

}  // namespace Ovanta::Fuzz
