/*
 * Runs the action library on real scene objects and compares positions, colours and running counts
 * with values worked out by hand. `ActionTest` starts an action on `box`, gives it a first frame
 * of no length and then advances in quarter seconds, which lets short actions end in the middle of
 * a step. Separate tests check the easing formulas and the random generator without a scene, and
 * the last one plays a whole scene in a window.
 */
#include <gmock/gmock.h>

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/actions/action_extension.h"
#include "game/actions/action_manager.h"
#include "game/actions/composite/parallel_actions.h"
#include "game/actions/composite/repeat_actions.h"
#include "game/actions/composite/sequence.h"
#include "game/actions/easing/ease_actions.h"
#include "game/actions/instant/callback_actions.h"
#include "game/actions/interval/look_actions.h"
#include "game/actions/interval/move_actions.h"
#include "game/actions/interval/rotate_actions.h"
#include "game/actions/interval/scale_actions.h"
#include "game/actions/math/random.h"
#include "game/actions/scene/motion_actions.h"
#include "game/actions/scene/scene_actions.h"
#include "game/game_types.h"
#include "tests/support/near.h"
#include "tests/support/window_test.h"

namespace VxActions {
namespace {

using namespace VxActionExtension;
using std::make_shared;
using Testing::Near;

// A relative move along x, which makes the sums easy: several of them on one object simply add up.
TimedPtr Move(float seconds, float x) { return make_shared<VxMoveBy>(seconds, kRight * x); }

class ActionTest : public Testing::EngineTest {
 protected:
  /// Starts `action`, takes its first frame, and then lets `seconds` pass in quarters.
  void Run(const std::shared_ptr<VxAction>& action, float seconds) {
    RunAction(box, action);
    // The first frame has no length, so the time given to `Pass` counts from the action's very
    // start.
    runtime->Step(0);
    Pass(seconds);
  }

  void Pass(float seconds) {
    // Time is rounded up to whole quarters: 0.3 seconds would take two steps.
    for (int i = 0; i < seconds * 4; ++i) runtime->Step(0.25F);
  }

  int Running() const { return VxActionManager::Instance()->NumberOfRunningActionsInTarget(box); }

  const Target box = Spawn(R"({"position": [1, 0], "SpriteRenderer": {"size": 1}})");
  Transform& pose = box->GetTransform();
};

TEST_F(ActionTest, MovesAndCompositesAreWhereTheyShouldBe) {
  // Two control points at height 4 and an end 3 to the right. Halfway, x is 3 / 8 = 0.375 and y is
  // 2 * 3 / 8 * 4 = 3, so a relative curve from (1, 0) is at (1.375, 3).
  const VxBezierConfig curve{{0, 4, 0}, {0, 4, 0}, {3, 0, 0}};
  // From (1, 0), the box must be at `at` after `seconds`, with `running` actions left. In
  // "sequence", three seconds give 1 + 1 + 2 and half of 4, which is 6. In "skipped child" both
  // moves fit into one step and neither may be lost: 1 + 1 + 2 = 4. "reversed ease" slows down
  // where the original sped up, so halfway it has covered three quarters of -4 and is at -2.
  const struct {
    const char* name;
    std::shared_ptr<VxAction> action;
    float seconds;
    Vector2 at;
    int running;
  } cases[] = {
      {"move to", make_shared<VxMoveTo>(1, kUp * 2.0F), 0.5F, {0.5F, 1}, 1},
      {"jump", make_shared<VxJumpBy>(1, kRight, 1, 2), 0.25F, {1.25F, 1}, 1},
      {"jump to", make_shared<VxJumpTo>(1, kUp, 1, 2), 1, {0, 1}, 0},
      {"bezier", make_shared<VxBezierBy>(1, curve), 0.5F, {1.375F, 3}, 1},
      {"bezier to", make_shared<VxBezierTo>(1, curve), 1, {3, 0}, 0},
      {"sequence",
       make_shared<VxSequence>(TimedList{Move(1, 1), Move(1, 2), Move(2, 4)}),
       3,
       {6, 0},
       1},
      {"skipped child", make_shared<VxSequence>(Move(0.01F, 1), Move(0.01F, 2)), 0.25F, {4, 0}, 0},
      {"spawn", make_shared<VxSpawn>(TimedList{Move(1, 1), Move(2, 2), Move(1, 4)}), 1, {7, 0}, 1},
      {"repeat", make_shared<VxRepeat>(Move(1, 1), 3), 1.5F, {2.5F, 0}, 1},
      {"whole repeat", make_shared<VxRepeat>(Move(0.1F, 1), 7), 1, {8, 0}, 0},
      {"no repeat", make_shared<VxRepeat>(make_shared<VxPlace>(5, 5, 0), 0), 1, {1, 0}, 0},
      {"for ever",
       make_shared<VxSequence>(Move(1, 1), make_shared<VxRepeatForever>(Move(0.4F, 0.4F))),
       3.25F,
       {4, 0},
       1},
      {"speed", make_shared<VxSpeed>(Move(1, 1), 2), 0.5F, {2, 0}, 0},
      {"reverse", make_shared<VxSequence>(Move(1, 1), Move(1, 4))->Reverse(), 1, {-3, 0}, 1},
      {"reverse time", make_shared<VxReverseTime>(Move(1, 4)), 0.25F, {4, 0}, 1},
      {"reversed ease", make_shared<VxEaseQuadIn>(Move(1, 4))->Reverse(), 0.5F, {-2, 0}, 1},
      {"circle", make_shared<VxRotateRoundTo>(1, 2, Vector3(), 0, 180), 0.75F, {0, 2}, 1},
  };
  for (const auto& [name, action, seconds, at, running] : cases) {
    // Many cases end with their action still running, and it would go on moving the box during the
    // next one.
    StopAllActions(box);
    pose.SetLocalPosition(kRight);
    Run(action, seconds);
    EXPECT_TRUE(Near(Vector2(pose.LocalPosition()), at)) << name;
    EXPECT_EQ(Running(), running) << name;
  }
}

TEST_F(ActionTest, ScalesTurnsFadesAndBlinks) {
  RunAction(box, make_shared<VxScaleBy>(1, 3));
  RunAction(box, make_shared<VxRotateTo>(1, 0, 0, 90));
  RunAction(box, make_shared<VxFadeTo>(1, 0));
  RunAction(box, make_shared<VxTintTo>(1, 0, 1, 1));
  // Time passes for the whole scene, so the four actions started above advance along with the
  // blink.
  Run(make_shared<VxBlink>(1, 1), 0.5F);
  // Halfway from 1 to 3, since `VxScaleBy` multiplies the scale it starts from.
  EXPECT_EQ(pose.LocalScale(), Vector3(2));
  EXPECT_NEAR(pose.LocalEulerAngles().z, 45, 1e-3);
  EXPECT_EQ(GetOpacity(box), 0.5F);
  // The colour's last component stays 1 although the opacity is 0.5, because fading is reported
  // separately from the tint.
  EXPECT_EQ(GetColor(box), (Color{0.5F, 1, 1, 1}));
  EXPECT_FALSE(GetVisible(box));
  Pass(0.5F);
  EXPECT_TRUE(GetVisible(box));
  // An absolute scale does not know what it started from, so it has nothing to go back to.
  EXPECT_THROW(make_shared<VxScaleTo>(1, 1)->Reverse(), std::logic_error);
  // The error names the action that was written, not the template behind it.
  try {
    make_shared<VxFadeTo>(1, 0)->Reverse();
    ADD_FAILURE() << "VxFadeTo has no reverse";
  } catch (const std::logic_error& error) {
    EXPECT_THAT(error.what(), testing::EndsWith("VxActions.VxFadeTo"));
  }
}

TEST_F(ActionTest, ARepeatedCallbackRunsAsOftenAsItIsRepeated) {
  for (const unsigned times : {0U, 1U, 2U, 7U}) {
    unsigned calls = 0;
    const TimedPtr call = make_shared<VxCallFunc>([&] { ++calls; });
    // The single and the list form run side by side, so 7 repeats must give 14 calls and 0 must
    // give none. The callbacks hold `calls` by reference, so they have to finish within `Pass`,
    // before it goes out of scope.
    Repeat(box, times, call);
    Repeat(box, times, TimedList{call});
    Pass(1);
    EXPECT_EQ(calls, 2 * times);
  }
}

TEST_F(ActionTest, RemovalInsideAStepSkipsNothingAndADestroyedTargetIsDropped) {
  StatePtr own;
  int calls = 0;
  // The callback stops its own action while the manager is going through the list. It captures
  // `own` by reference, because that is only assigned once `RunAction` returns.
  own = RunAction(box, make_shared<VxUpdateAction>(9, [&](float) { StopAction(box, own); }));
  RunAction(box, make_shared<VxCallFunc>([&] { ++calls; }));
  const TimedPtr tagged = Move(1, 1);
  tagged->Tag = 7;
  RepeatForever(box, tagged);
  Run(tagged, 0);
  // The callback queued after the removed action must still run in the same step, and not be
  // passed over.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(own->GetTarget(), box);

  // Two actions were started from the tagged move. Stopping by tag must take only one of them, and
  // the one started directly is still found under 7.
  StopAction(box, 7);
  EXPECT_EQ(GetAction(box, 7), tagged);
  const auto paused = VxActionManager::Instance()->PauseAllRunningActions();
  Pass(5);
  VxActionManager::Instance()->ResumeTargets(paused);
  Pass(0.5F);
  // The five paused seconds do not count, and the repeated move is gone: 1 + 0.5 = 1.5. With both
  // moves running it would be 2.
  EXPECT_EQ(pose.LocalPosition().x, 1.5F);

  RunAction(box, make_shared<VxDestroy>(5));
  Step(2);
  // The tagged move is only half done when its target goes, so a count of 0 shows that the manager
  // has let go of it.
  EXPECT_FALSE(box);
  EXPECT_EQ(Running(), 0);
}

TEST_F(ActionTest, AShakeEndsAtTheLocalPositionItStartedFrom) {
  // `false` keeps the local position, so the box is at (1, 0) locally but at (11, 10) in the
  // world, and mixing up the two would show at the end.
  pose.SetParent(Spawn(R"({"position": [10, 10]})")->GetTransform(), false);
  Run(make_shared<VxShake>(1, kUp * 3.0F, 2, 1), 0.25F);
  EXPECT_TRUE(Near(pose.LocalPosition(), kUp));
  Pass(1);
  EXPECT_EQ(pose.LocalPosition(), kRight);
}

TEST_F(ActionTest, PropertiesReachIntoTheTree) {
  const Target tree = Spawn(R"({"rect": {}, "children": {"A": {"SpriteRenderer": {}},
      "B": {"ParticleSystem": {"startSize": 0.5}}}})");
  // Setting the opacity reaches the sprite in a child, but reading it asks only the root, which
  // has nothing to draw and gives 0.
  SetOpacity(tree, 0.25F);
  EXPECT_EQ(GetOpacity(tree), 0);
  EXPECT_EQ(tree->GetComponentInChildren<SpriteRenderer>()->Alpha(), 0.25F);

  const TimedPtr slide = make_shared<VxUIAnchorPositionChangeTo>(1, Vector2(100, 0));
  const TimedPtr both = make_shared<VxSpawn>(slide, make_shared<VxScaleParticleTo>(1, 1, 2));
  // The action is started on `box` but acts on `tree`. Halfway, the particles are between 0.5 and
  // 1 in size, and the anchor between 0 and 100.
  Run(make_shared<VxTargetedAction>(tree, both), 0.5F);
  EXPECT_EQ(GetParticleStartSize(tree), 0.75F);
  EXPECT_EQ(tree->GetComponent<RectTransform>()->AnchoredPosition().x, 50);
  // Unlike the scale and fade above, this one returns null and logs an error, which the next line
  // collects.
  EXPECT_EQ(slide->Reverse(), nullptr);
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("not support"));
}

TEST(EaseMath, CurvesHaveTheirKnownValues) {
  using namespace VxEaseMath;
  // The exponential curves miss their ends slightly: `ExpoIn` gives 0.999 at 1, and `ExpoInOut`
  // starts at 2^-11 and not at 0.
  const std::tuple<float (*)(float), float, float> cases[] = {
      {SineInOut, 0.25F, 0.1464466F}, {QuadOut, 0.5F, 0.75F},
      {CubicInOut, 0.75F, 0.9375F},   {QuartOut, 0.5F, 0.9375F},
      {QuintIn, 0.5F, 0.03125F},      {ExpoIn, 1, 0.999F},
      {ExpoInOut, 0, 0x1p-11F},       {CircOut, 0.2F, 0.6F},
      {BackIn, 0.5F, -0.0876975F},    {BackInOut, 0.75F, 1.0996818F},
      {BounceOut, 0.5F, 0.765625F},   {BounceInOut, 0.25F, 0.1171875F}};
  for (const auto& [curve, t, value] : cases) EXPECT_NEAR(curve(t), value, 1e-6) << value;
  EXPECT_NEAR(ElasticOut(0.15F, 0.3F), 1.3535534F, 1e-6);
  // A period of 0 stands for the default, which is 0.45 for this curve.
  EXPECT_EQ(ElasticInOut(0.4F, 0), ElasticInOut(0.4F, 0.45F));
}

TEST(FastRandom, IsXorshiftAndKeepsToItsBounds) {
  VxFastRandom random(1);
  // The first step of xorshift for the seed 1: 1 ^ (1 << 11) is 2049, and 2049 >> 8 is 8.
  EXPECT_EQ(random.NextUInt(), 273326509U ^ (273326509U >> 19) ^ 2049U ^ 8U);
  std::array<std::uint8_t, 5> bytes{};
  VxFastRandom(1).NextBytes(bytes);
  // Four bytes use up the first number, so the fifth is the low byte of the second, which `random`
  // is about to give.
  EXPECT_EQ(bytes[4], random.NextUInt() & 0xff);
  // The range is four billion wide, more than an int can hold, so the width must not be computed
  // in int.
  for (int i = 0; i < 100; ++i)
    EXPECT_LT(random.Next(-2'000'000'000, 2'000'000'000), 2'000'000'000);
  EXPECT_THROW(random.Next(-1), std::invalid_argument);
}

using ActionSceneTest = Testing::WindowTest;

TEST_F(ActionSceneTest, TheCubeSlidesThereAndBack) {
  // Registered before loading, so that the scene can use the game's own types.
  Ovanta::RegisterGameTypes();
  Scene::Instance().LoadNow("Actions");
  const Transform& cube = Scene::Instance().Find("Cube")->GetTransform();
  StepSeconds(3);
  Screenshot("actions");
  // One way takes three seconds. The tolerance of 0.1 allows for the frame on which the cube turns
  // round.
  EXPECT_NEAR(cube.Position().x, 2.5F, 0.1F);
  StepSeconds(3);
  EXPECT_NEAR(cube.Position().x, -2.5F, 0.1F);
}

}  // namespace
}  // namespace VxActions
