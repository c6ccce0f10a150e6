/*
 * Drives animators built from JSON controllers through counted frames, and checks the poses,
 * states and calls that result. Make spawns an object with a Lantern, an Arm/Hand pair of
 * transforms and an animator with four parameters; a test supplies the layers, sets parameters and
 * calls Step before it looks. Lantern records what clip events and FrameCounter tell it, in order.
 * The expected numbers rest on 30 frames to the second, and on a state entered by a transition
 * standing at time 0 in the frame that enters it.
 */
#include "engine/animation/animator.h"

#include "engine/animation/state_machine_behaviour.h"
#include "engine/assets/resources.h"
#include "engine/reflect/type_builder.h"
#include "tests/support/engine_test.h"
#include "tests/support/near.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::Near;

struct Lantern final : Component {
  static void Describe(TypeBuilder<Lantern>& type) {
    // The names given here are the ones that the controllers use: the track ":Lantern.tint.a" and
    // the events that call "Hear".
    type.Base<Component>().Field("tint", &Lantern::tint).Handler("Hear", &Lantern::Hear);
  }

  void Hear(const std::string& word) {
    // Recorded before the object is switched off, so that "off" itself appears in the list.
    heard.push_back(word);
    if (word == "off") GetSceneObject().SetActive(false);
  }

  Color tint;
  std::vector<std::string> heard;
};

/// Reports to the lantern beside its animator.
struct FrameCounter final : StateMachineBehaviour {
  static void Describe(TypeBuilder<FrameCounter>& type) {
    // Being described, the count can start from a value in the controller, as the 100 in
    // EachAnimatorHasBehavioursOfItsOwn.
    type.Base<StateMachineBehaviour>().Field("frames", &FrameCounter::frames);
  }

  void OnStateEnter(Animator& animator) override { animator.GetComponent<Lantern>()->Hear("in"); }
  void OnStateUpdate(Animator&) override { ++frames; }
  void OnStateExit(Animator& animator) override {
    animator.GetComponent<Lantern>()->Hear(std::to_string(frames));
  }

  int frames = 0;
};

class AnimatorTest : public Testing::EngineTest {
 protected:
  AnimatorTest() { RegisterTypes<Lantern, FrameCounter>(); }

  Ref<Animator> Make(const std::string& layers) {
    return Spawn(R"({"Lantern": {}, "children": {"Arm": {"children": {
                       "Hand": {"position": [1, 0, 0], "scale": 2}}}},
                     "Animator": {"controller": {
                       "parameters": {"pace": 0, "calm": "Bool", "gear": "Int", "go": "Trigger"},
                       "layers": {)" +
                 layers + "}}}}")
        ->GetComponent<Animator>();
  }

  static Transform& Hand(const Ref<Animator>& animator) {
    return *animator->GetTransform().Find("Arm/Hand");
  }
  static float Lift(const Ref<Animator>& animator) { return Hand(animator).LocalPosition().y; }

  // The trigger raises the hand by 4 over a fade of 0.2 seconds, or 6 frames. Up leaves at 0.99 of
  // its clip, and Down has no fade, so the hand drops at once.
  const std::string kRaise = R"("Base": {"any": [{"to": "Up", "when": "go"}], "states": {
      "Down": {},
      "Up": {"fade": 0.2, "clip": {"tracks": {"Hand:position.y": 4}},
             "transitions": [{"to": "Down", "after": 0.99}]}}})";
};

TEST_F(AnimatorTest, TracksCountFromTheRestPoseAndDriveProperties) {
  const auto animator = Make(R"("Base": {"states": {"On": {"clip": {"length": 2, "tracks": {
      "Hand:position.y": [0, 3, 0], "Hand:scale.x": {"0": 1, "0.25": 1.5},
      "Arm/Hand:rotation": {"wave": 90, "lag": 0.25}, ":Lantern.tint.a": [1, 0]}}}}})");
  // One second, half of the clip: the middle key gives y = 3, and the wave, a quarter behind, is
  // at its peak of 90 degrees.
  Step(30);
  EXPECT_TRUE(Near(Hand(animator).LocalPosition(), {1, 3, 0}));
  // The last key, at 0.25, holds to the end, and the scale track multiplies the rest scale: 2 *
  // 1.5 = 3.
  EXPECT_TRUE(Near(Hand(animator).LocalScale(), {3, 2, 2}));
  EXPECT_TRUE(Near(Hand(animator).Right(), kUp));
  const Color tint = animator->GetComponent<Lantern>()->tint;
  EXPECT_NEAR(tint.a, 0.5F, 1e-4F);
  EXPECT_EQ(tint.r, 1);
}

TEST_F(AnimatorTest, ATriggerIsUsedUpByACrossFadeThatReturnsAfterTheClip) {
  const auto animator = Make(kRaise);
  animator->SetTrigger("go");
  Step();
  EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Base.Up"));
  EXPECT_FALSE(animator->GetBool("go"));
  // Three of the fade's 6 frames have passed, so the lift is half of 4.
  Step(3);
  EXPECT_NEAR(Lift(animator), 2, 1e-3F);
  // Now 29 frames into the clip, at 0.967, just short of the exit at 0.99; the next two frames
  // pass it.
  Step(26);
  EXPECT_EQ(Lift(animator), 4);
  Step(2);
  EXPECT_EQ(Lift(animator), 0);
}

TEST_F(AnimatorTest, ATransitionNeedsAllItsConditionsAndNoneLeavesAFinalState) {
  const auto animator = Make(R"("Base": {
      "any": [{"to": "End", "when": "!calm pace>0.5 gear=2"}, {"to": "Start", "when": "go"}],
      "states": {"Start": {}, "End": {"final": true}}})");
  const auto endsWith = [&](bool calm, float pace, int gear) {
    animator->SetBool("calm", calm);
    animator->SetFloat(AnimatorHash("pace"), pace);
    animator->SetInteger("gear", gear);
    Step();
    return animator->GetCurrentStateInfo(0).IsName("End");
  };
  EXPECT_FALSE(endsWith(true, 1, 2));
  // The comparison is strict: a pace of exactly 0.5 does not meet pace>0.5.
  EXPECT_FALSE(endsWith(false, 0.5F, 2));
  EXPECT_FALSE(endsWith(false, 1, 3));
  EXPECT_TRUE(endsWith(false, 1, 2));
  animator->SetTrigger("go");
  // The trigger would lead to Start from any other state, but End is final.
  EXPECT_TRUE(endsWith(true, 0, 0));
}

TEST_F(AnimatorTest, ClipsBlendInValueAndPaceUnderWeightedLayers) {
  const auto animator = Make(R"(
      "Base": {"states": {"Move": {"blend": "pace", "clips": [
        {"at": 0, "clip": {"length": 1, "tracks": {"Hand:position.y": 2}}},
        {"at": 2, "clip": {"length": 0.25, "tracks": {"Hand:position.y": 6}}}]}}},
      "Over": {"weight": 0, "states": {"On": {"clip": {"tracks": {"Hand:position.y": 10}}}}},
      "Add": {"additive": true, "weight": 0.5,
              "states": {"On": {"clip": {"tracks": {"Hand:position.y": 1}}}}})");
  animator->SetFloat("pace", 1);
  Step(30);
  // A pace of 1 lies midway between the clips: (2 + 6) / 2 = 4. Over has no weight yet, and Add
  // brings 1 * 0.5.
  EXPECT_FLOAT_EQ(Lift(animator), 4.5F);
  // The paces are averaged, not the lengths: 1 and 4 passes a second make 2.5, where a mean length
  // of 0.625 would give 1.6.
  EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 2.5F, 1e-4F);
  animator->SetFloat("pace", 50);
  animator->SetLayerWeight(1, 0.25F);
  Step();
  // A pace beyond the last clip stays at that clip's 6. Over then blends in a quarter of 10, 6 *
  // 0.75 + 2.5 = 7, and Add puts 0.5 on top.
  EXPECT_FLOAT_EQ(Lift(animator), 7.5F);
}

TEST_F(AnimatorTest, ACopyOfTheStateMovesInStepThroughCrossFades) {
  const auto origin = Make(kRaise);
  const auto copy = Make(kRaise);
  origin->SetTrigger("go");
  for (int frame = 0; frame < 40; ++frame) {
    const AnimatorStateInfo state = origin->GetCurrentStateInfo(0);
    // The copy is never triggered. Play must start the same fade when the state changes, and must
    // not restart it when called again for the state already playing.
    copy->Play(state.fullPathHash, 0, state.normalizedTime);
    Step();
    ASSERT_FLOAT_EQ(Lift(copy), Lift(origin)) << frame;
  }
}

TEST_F(AnimatorTest, ADerivedControllerReplacesClipsAndDefaultsOfItsBase) {
  AddAsset("Base.json", R"({"asset": "AnimatorController",
      "parameters": {"calm": true, "pace": 0},
      "layers": {"Base": {"any": [{"to": "Run", "when": "!calm pace>1"}], "states": {
        "Wait": {}, "Run": {"hurry": "pace", "clip": {"tracks": {":position.x": 9}}}}}}})");
  const auto object = Spawn(R"({"Animator": {"controller": {"base": "Base",
      "parameters": {"pace": 2, "calm": false},
      "clips": {"Run": {"length": 2, "tracks": {":position.y": [0, 4]}}}}}})");
  // The first frame enters Run and 10 follow. A hurry of 2 comes on top of the normal speed, so
  // they cover 3 * 10 / 30 = 1 second of the 2, and y is half of 4. That x stays 0 shows the
  // base's clip replaced.
  Step(11);
  EXPECT_TRUE(Near(object->GetTransform().Position(), {0, 2, 0}));
}

TEST_F(AnimatorTest, DeactivationResetsPoseStateAndParameters) {
  const auto animator = Make(kRaise);
  animator->SetTrigger("go");
  Step(10);
  // Left pending on purpose: if it outlived the deactivation, the animator would be in Up again
  // after the last ten frames.
  animator->SetTrigger("go");
  animator->SetFloat("pace", 3);
  animator->GetSceneObject().SetActive(false);
  EXPECT_EQ(Lift(animator), 0);
  animator->GetSceneObject().SetActive(true);
  Step(10);
  EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Down"));
  EXPECT_EQ(animator->GetFloat("pace"), 0);
}

TEST_F(AnimatorTest, EventsFireOncePerPassAndMaySwitchTheAnimatorOff) {
  const auto animator = Make(R"("Base": {"states": {
      "Loop": {"clip": {"loop": true, "events": [{"at": 0, "call": "Hear", "arg": "tick"}]}},
      "Last": {"clip": {"events": [{"at": 1, "call": "Hear", "arg": "off"},
                                   {"at": 1, "call": "Hear", "arg": "late"}]}}}})");
  // One and a half passes of a one-second loop, so the event at 0 fires twice.
  Step(45);
  animator->Play("Last");
  Step(90);
  // "late" is due at the same moment as "off" but comes after it in the list, and is dropped
  // because the object is inactive by then.
  EXPECT_THAT(animator->GetComponent<Lantern>()->heard, ElementsAre("tick", "tick", "off"));
}

TEST_F(AnimatorTest, EachAnimatorHasBehavioursOfItsOwn) {
  const auto first = Make(R"("Base": {"any": [{"to": "Done", "when": "go"}], "states": {
      "Count": {"behaviours": [{"asset": "FrameCounter", "frames": 100}]}, "Done": {}}})");
  const auto second = Instantiate(first);
  Step(5);
  first->SetTrigger("go");
  Step(5);
  // Five updates on top of 100; the frame that leaves the state adds none. The second animator is
  // still counting, so it has reported only its entry.
  EXPECT_THAT(first->GetComponent<Lantern>()->heard, ElementsAre("in", "105"));
  EXPECT_THAT(second->GetComponent<Lantern>()->heard, ElementsAre("in"));
}

TEST_F(AnimatorTest, AFaultyControllerIsRefusedWithTheNameAtFault) {
  for (const auto& [state, message] : std::vector<std::pair<std::string, std::string>>{
           {R"({"transitions": [{"to": "Nowhere"}]})", "Nowhere"},
           {R"({"transitions": [{"to": "A", "when": "tired"}]})", "tired"},
           {R"({"clip": {"tracks": {"Hand:size": 1}}})", "Hand:size"},
           {R"({"clip": {"tracks": {"Hand:scale": {"0.5": 1, "0.2": 2}}}})", "must rise"},
           {R"({"clip": {"length": 0}})", "length"}}) {
    // The fragment becomes the body of state A, so a transition to A is valid and only the
    // condition "tired" can be at fault there. The error must come while the object is being made,
    // before any frame.
    EXPECT_THAT([&] { Make(R"("Base": {"states": {"A": )" + state + "}}"); },
                testing::ThrowsMessage<AssetError>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace Engine
