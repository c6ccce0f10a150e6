/*
 * Builds creatures from metadata, lets the engine run for some steps, and checks where the parts
 * end up and which animator states they reach. Robot() turns a list of part types with angles,
 * plus blend shape weights, into metadata. BuildForPlay() makes a live body of that, Step()
 * advances it, and Places(), Shown() and WidestGap() read the outcome back. Recovery() returns a
 * body's parts to a pool from which later bodies draw, so state left on a part could reach the
 * next owner. Faults in the data are reported through the fixture's log, which the tests read with
 * its Take functions.
 */
#include <cmath>
#include <set>

#include "engine/render/camera.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/body/biology_picture_camera.h"
#include "game/body/fake_body.h"
#include "game/body/placement/swept_shape.h"
#include "game/body/robot/robot_body_generator.h"
#include "game/body/skin/model_util.h"
#include "game/body/skin/virtual_vertex.h"
#include "tests/game/body/body_fixture.h"
#include "tests/support/near.h"
#include "toolkit/assets/asset.h"

namespace Ovanta::Body {
namespace {

using Metadata::AttachMetadata;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::Near;

class PlayBodyTest : public BodyTest {
 protected:
  // Dereferences the result at once, so the owner must have an Animator beside it.
  static Animator& AnimatorOf(const Component& owner) { return *owner.GetComponent<Animator>(); }

  // The order of the list matters, because tests pick parts by position: the first is the mouth,
  // index 2 is the one that gets damaged, and the last, at angle 180, serves as the tail. The
  // fixture is made anew for each test, so a test may change this metadata without touching the
  // others.
  std::shared_ptr<Metadata::BodyMetadata> fish =
      Robot({{"zui2", 0}, {"eye2", 25}, {"qi", 90}, {"chujiao", 150}, {"qi", 180}},
            {20, 0, 60, 0, 100, 100});
};

// A holds the point at (0, 1, 0). B stands at x = 10 and its quarter turn carries the same offset
// to (9, 0, 0). Weighted 0.9 to 0.1, that gives (0.9, 0.9, 0). The normals, (0, 1, 0) and (-1, 0,
// 0), are summed without the weights, hence the exact diagonal; weighted, the normal would lean
// almost wholly towards A.
TEST_F(PlayBodyTest, ASkinPointBlendsItsBonesByWeightButTheirDirectionsEvenly) {
  const auto rig =
      Spawn(R"({"children": {"A": {}, "B": {"position": [10, 0, 0], "rotation": 90}}})");
  const Matrix4 held = Compose(kUp, {}, Vector3(2));
  const TransformInfo pose = VirtualVertex{
      0,
      {{rig->GetTransform().Find("A"), 0.9F, held},
       {rig->GetTransform().Find("B"), 0.1F,
        held}}}.CalculateTransform();
  EXPECT_TRUE(Near(pose.position, {0.9F, 0.9F, 0}));
  EXPECT_TRUE(Near(pose.normal, Normalized(Vector3(-1, 1, 0))));
  EXPECT_TRUE(Near(pose.scale, Vector3(2)));
}

TEST_F(PlayBodyTest, GeometryHelpers) {
  // The plane stands at x = 5, so x = 1 lands 4 beyond it, at 9. Mirroring on the upright axis
  // instead flips both x and z and keeps the height.
  EXPECT_TRUE(Near(ModelUtil::MirrorPointOnPlane({1, 2, 3}, {5, 0, 0}, kRight), {9, 2, 3}));
  EXPECT_TRUE(Near(ModelUtil::MirrorPointOnAxis({1, 2, 3}, {}, kUp), {-1, 2, -3}));
  // The second and third vertices are equally near, at distance 1, and the earlier index wins.
  // With no vertices at all the answer is -1, which callers must not use as an index.
  EXPECT_EQ(ModelUtil::FindNearestVertex({.vertices = {kUp * 2.0F, kUp, kRight}}, {}), 1);
  EXPECT_EQ(ModelUtil::FindNearestVertex({}, {}), -1);
  // The collider lies in the ray's way but belongs to no body, so the cast must not report it.
  Spawn(R"({"BoxCollider": {}})");
  EXPECT_FALSE(ModelUtil::RayCastBody({-kForward, kForward}));
}

TEST_F(PlayBodyTest, ARobotIsTheSameWhateverWasGeneratedBefore) {
  RobotBodyGenerator generator;
  Metadata::RobotBodyStructure slim{
      .attaches = {{7, "eye", 50}, {8, "qi", 90}}, .bodyBlendShape = {{10}}, .size = 3, .seed = 42};
  Metadata::RobotBodyStructure fat{.bodyBlendShape = {std::vector<float>(6, 100)}};
  const auto first = generator.Generate(slim);
  // A very different body and some passing time come between the two slim ones, so anything the
  // generator carried over from an earlier call would show up in the comparison.
  generator.Generate(fat);
  Step(5);
  EXPECT_EQ(generator.Generate(slim)->ToJson(), first->ToJson());

  const auto body = BuildForPlay(*first);
  // Size enters under a square root: 3 gives 0.2 * sqrt(1.3), about 0.228.
  EXPECT_TRUE(Near(body->Scale(), Vector3(0.2F * std::sqrt(1.3F))));
  // The id comes from the structure and is not the position in the list.
  EXPECT_EQ(body->Attaches()[1]->Id(), 8);
  // The plain eye goes on the spine whatever its angle, and the fin's copy opposite the fin.
  const std::vector<Vector3> places = Places(*body);
  // Two attachments give three places: the eye, the fin, and then the fin's mirrored copy directly
  // behind its original.
  ASSERT_EQ(places.size(), 3);
  EXPECT_NEAR(places[0].x, 0, 1e-3F);
  EXPECT_LT(places[0].z, -0.3F);
  EXPECT_LT(places[1].x, -1);
  EXPECT_TRUE(Near(places[2], places[1] * Vector3(-1, 1, 1), 0.01F));
}

TEST_F(PlayBodyTest, APartThatFindsNoPlaceIsScatteredTenTimesAndThenPutOnTheNearestVertex) {
  // So wide that the rays start inside it.
  const auto data = Robot({{"qi", 90}}, std::vector<float>(6, 2000));
  const std::vector<std::string> warnings = log.TakeWarnings();
  // One warning is logged for each scattering, and the first still names the angle that was asked
  // for. The metadata ends up with the angle of a later attempt, so it no longer reads 90.
  ASSERT_EQ(warnings.size(), 10);
  EXPECT_EQ(warnings[0], "未找到合适的配件位置, qi, index:0, angle:90");
  EXPECT_NE(data->attacheMetas[0].bodyAngle, 90);
  const auto body = BuildForPlay(*data);
  // Being far out and within 0.01 of the skin together show that the part was really set on the
  // swollen surface and not left near the middle.
  EXPECT_LT(Places(*body)[0].x, -5);
  EXPECT_LT(WidestGap(*body), 0.01F);
}

TEST_F(PlayBodyTest, PartsStayOnTheSkinThroughEveryAnimation) {
  using Move = std::function<void(IBodyAnimationController&)>;
  // The order here gives the rows of the picture, and the row number is what a failure prints.
  const std::vector<Move> moves{[](auto& it) { it.SetSpeed(3); },
                                [](auto& it) { it.SetDirection(1); },
                                [](auto& it) { it.Eat(1, {}, {}); }, [](auto& it) { it.Hurt(2); },
                                [](auto& it) { it.Dead(); }};
  constexpr Vector2Int kCell{160, 200};
  constexpr int kFrames = 10;
  Camera::Main()->orthographicSize = 1.2F;
  Bitmap strips(kCell * Vector2Int(kFrames, moves.size()));
  for (int row = 0; row < std::ssize(moves); ++row) {
    const auto body = BuildForPlay(*fish);
    // A spell of plain swimming comes first, so that the tail's reference point is taken from a
    // moving creature and not from its rest pose.
    body->AnimationController().SetSpeed(1);
    Step(12);
    const Vector3 tailBefore = Places(*body).back();
    moves[row](body->AnimationController());
    float tailTravel = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      Step(2);
      EXPECT_LT(WidestGap(*body), 0.06F) << row << " " << frame;
      // Keeps the greatest distance from the starting point, not the distance at the end, because
      // a swinging tail may be back where it began by the last frame.
      tailTravel = std::max(tailTravel, glm::distance(Places(*body).back(), tailBefore));
      // The 4 is the last index of the five moves. It has to grow with the list, or a sixth move
      // would be pasted at row -1.
      strips.Paste(Camera::Main()->Render(kCell), kCell * Vector2Int(frame, 4 - row));
    }
    // Guards the gap check above: parts on a body that did not move would stay on the skin without
    // proving anything.
    EXPECT_GT(tailTravel, 0.3F) << row;
    body->Recovery();
  }
  Testing::SaveScreenshot(strips, "creature-moves");
}

TEST_F(PlayBodyTest, RobotsDifferBySeedAndNeverWearTheLastLooks) {
  const std::array mouths{"zui1", "zui2", "ci"};
  const std::array eyes{"eye", "eye2", "eye3"};
  const std::array legs{"chujiao", "qi", "penzui"};
  constexpr Vector2Int kCell{240, 280};
  Camera::Main()->orthographicSize = 1.2F;
  Bitmap sheet(kCell * Vector2Int(6, 4));
  std::set<std::string> looks;
  // The divisors differ so that the kinds of parts do not change in step. For i = 7 the mouth is
  // "zui2", the eye "eye", the side part "penzui" at 70 + 91 % 60 = 101, and the tail "qi", with
  // blend shape 1 at 259 % 100 = 59. Side angles stay within 70 to 129.
  for (int i = 0; i < 24; ++i) {
    Metadata::RobotBodyBlendShape shape;
    shape.SetScale(i % 6, static_cast<float>(i * 37 % 100));
    const auto data = Robot({{mouths[i % 3], 0},
                             {eyes[i / 2 % 3], 28},
                             {legs[i / 3 % 3], static_cast<float>(70 + i * 13 % 60)},
                             {legs[i / 5 % 3], 180}},
                            shape.points, i * i * 7919);
    // Colour and pattern are joined into one key, so two robots count as alike only if both agree.
    looks.insert(data->colorId + data->patternId);
    EXPECT_NE(data->patternId, "plain");
    const auto body = BuildForPlay(*data);
    Step(12);
    sheet.Paste(Camera::Main()->Render(kCell), kCell * Vector2Int(i % 6, i / 6));
    body->Recovery();
  }
  // A few chance repeats among the 24 are allowed; at least 19 looks must differ.
  EXPECT_GT(looks.size(), 18);
  Testing::SaveScreenshot(sheet, "robots");
}

TEST_F(PlayBodyTest, AFaultyPartIsLoggedAndTheRestOfTheBodyIsBuilt) {
  using Damage = std::function<void(AttachMetadata&)>;
  // The cases cover a type that names no part, numbers that are not finite, vertex indices below
  // and beyond the mesh, a wrong number of blend shape offsets, and bones that are absent or not
  // found. Index 3 of the matrix is its translation column.
  for (const Damage& damage : std::vector<Damage>{
           [](auto& part) { part.attachType = "wing"; },
           [](auto& part) { part.attachType = "../../Body/Prefabs/FakeBody"; },
           [](auto& part) { part.attachType = ""; }, [](auto& part) { part.scale.y = NAN; },
           [](auto& part) { part.virtualVertexMeta.vertexIndexRef = -1; },
           [](auto& part) { part.virtualVertexMeta.vertexIndexRef = 100000; },
           [](auto& part) { part.virtualVertexMeta.blendShapeOffsets.resize(7); },
           [](auto& part) { part.virtualVertexMeta.boneInfoMetas.clear(); },
           [](auto& part) { part.virtualVertexMeta.boneInfoMetas[0].boneRefPath = "Horn"; },
           [](auto& part) {
             part.virtualVertexMeta.boneInfoMetas[0].boneSpaceTransform[3].x = INFINITY;
           }}) {
    // Damage is done to a copy, so that the faults do not pile up in fish from one round to the
    // next.
    Metadata::BodyMetadata data = *fish;
    damage(data.attacheMetas[2]);
    const auto body = BuildForPlay(data);
    Step();
    // The message counts from one, so index 2 is reported as part 3. Exactly one error is
    // expected, and the four other parts must still be there.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("The part 3 is left out")));
    EXPECT_EQ(body->Attaches().size(), 4);
    EXPECT_EQ(body->Position(), Vector3(0));
    body->Recovery();
  }

  // The weight that is not a number becomes 0, the seventh is dropped because a body has six, and
  // the negative size leaves the scale at its base of 0.2.
  const auto body = BuildForPlay({.sizeGear = -50, .blendShapeWeights = {NAN, 2, 3, 4, 5, 6, 7}});
  EXPECT_EQ(log.TakeErrors().size(), 2);
  EXPECT_THAT(body->BlendShapeWeights(), ElementsAre(0, 2, 3, 4, 5, 6));
  EXPECT_EQ(body->Scale(), Vector3(0.2F));
}

TEST_F(PlayBodyTest, OnlyTheNamedMouthBites) {
  const auto body = BuildForPlay(*fish);
  std::vector<Vector3> found;
  int missed = 0;
  // Returns whether the mouth itself went into its biting state, which is separate from the lunge
  // of the whole body.
  const auto eat = [&](int id) {
    body->AnimationController().Eat(
        id, [&](Vector3 at) { found.push_back(at); }, [&] { ++missed; });
    Step();
    return AnimatorOf(*Shown(*body)[0]).GetCurrentStateInfo(1).IsName("Act");
  };
  // No part has the id 99: the body still lunges, but the mouth stays still and the second
  // callback runs. Id 1 is the mouth, and the first callback receives its place.
  EXPECT_FALSE(eat(99));
  EXPECT_TRUE(AnimatorOf(*body).GetCurrentStateInfo(2).IsName("Lunge"));
  EXPECT_TRUE(eat(1));
  EXPECT_EQ(missed, 1);
  ASSERT_EQ(found.size(), 1);
  EXPECT_TRUE(Near(found[0], {0, 0.6F, 0}, 0.01F));
}

TEST_F(PlayBodyTest, PooledPartsComeBackAliveAndInTheirNewOwnersColour) {
  const auto dead = BuildForPlay(*fish);
  // This reference is kept past the recovery to prove below that the pool hands out the very same
  // object.
  const Ref<AttachEntry> mouth = Shown(*dead)[0];
  dead->AnimationController().Dead();
  Step(5);
  ASSERT_TRUE(AnimatorOf(*mouth).GetCurrentStateInfo(0).IsName("Limp"));
  dead->Recovery();

  // The new colour has to be set before the second body is built; with the old one, a part that
  // kept its former owner's colour would pass unnoticed.
  fish->colorId = "DDF77E-45AE55";
  const auto body = BuildForPlay(*fish);
  Step(2);
  // The body's own reference is dead after the recovery, while its parts live on in the new body.
  EXPECT_FALSE(dead);
  EXPECT_EQ(Shown(*body)[0], mouth);
  for (const auto& entry : Shown(*body)) {
    EXPECT_TRUE(AnimatorOf(*entry).GetCurrentStateInfo(0).IsName("Idle"));
    EXPECT_EQ(entry->colorableMaterial->Color().colorId, fish->colorId);
  }
}

TEST_F(PlayBodyTest, EyesBlinkTogetherGlanceAndLookIntoTurnsAlsoAfterTheFirstIsGone) {
  const auto body = BuildForPlay(*Robot({{"eye2", 30}, {"eye", 0}}));
  // Holds three entries for two attachments: the "eye2", its mirrored copy, and the single "eye"
  // on the middle line.
  const std::vector<Ref<AttachEntry>> eyes = Shown(*body);
  const auto isIn = [&](int eye, int layer, const char* state) {
    return AnimatorOf(*eyes[eye]).GetCurrentStateInfo(layer).IsName(state);
  };
  body->AnimationController().SetDirection(0.5F);
  ASSERT_TRUE(StepUntil([&] { return isIn(0, 3, "Blink"); }, 8));
  EXPECT_TRUE(isIn(1, 3, "Blink") && isIn(2, 3, "Blink"));
  EXPECT_EQ(AnimatorOf(*eyes[2]).GetFloat("direction"), 0.5F);

  // Takes away the first eye. The checks that follow use index 2, which belongs to the other
  // attachment, to show that blinking and glancing do not depend on the first one.
  body->Attaches()[0]->Dispose();
  Step(20);
  EXPECT_TRUE(StepUntil([&] { return isIn(2, 3, "Blink"); }, 8));
  EXPECT_TRUE(StepUntil([&] { return isIn(2, 4, "Glance"); }, 11));
}

TEST_F(PlayBodyTest, ACycleTriggerFiresAtItsIntervalAndIsWithdrawnWithItsState) {
  // Equal bounds take the chance out of the interval, so the trigger must be unset after 60 steps
  // and set after 62.
  const auto animator = Spawn(R"({"Animator": {"controller": {"parameters": {"tick": "Trigger"},
      "layers": {"Base": {"states": {"Count": {"behaviours": [{"asset": "CycleTrigger",
        "triggerName": "tick", "minInterval": 2, "maxInterval": 2}]}, "Away": {}}}}}}})")
                            ->GetComponent<Animator>();
  Step(60);
  EXPECT_FALSE(animator->GetBool("tick"));
  Step(2);
  EXPECT_TRUE(animator->GetBool("tick"));
  // No transition here consumes the trigger, so it can only be cleared by leaving the state that
  // set it.
  animator->Play("Away");
  Step();
  EXPECT_FALSE(animator->GetBool("tick"));
}

TEST_F(PlayBodyTest, EveryPictureShowsAStraightCreatureWithItsCopiesOnAClearGround) {
  const auto camera = AssetManagement::Asset::Instantiate<BiologyPictureCamera>();
  // The second round shows that the camera can be used again after its first picture, with the
  // engine running in between.
  for (int shot = 0; shot < 2; ++shot) {
    Step(25);
    const Bitmap picture = camera->CreatePicture(*fish)->Pixels();
    Testing::SaveScreenshot(picture, "creature-picture");
    int covered = 0;
    int lopsided = 0;
    for (int y = 0; y < 512; ++y) {
      for (int x = 0; x < 256; ++x) {
        covered += picture.At(x, y).a > 0 ? 1 : 0;
        // Compares each pixel with its mirror image, 0 with 511 and 255 with 256. Only a nearly
        // full difference in alpha counts, so soft edges do not. The coverage is counted in the
        // left half alone.
        lopsided += std::abs(picture.At(x, y).a - picture.At(511 - x, y).a) > 200 ? 1 : 0;
      }
    }
    EXPECT_GT(covered, 5000);
    EXPECT_LT(covered, 20000);
    EXPECT_LT(lopsided, 100);
    EXPECT_FALSE(camera->GetSceneObject().GetComponentInChildren<AttachEntry>());
  }
}

// A card's creature is fitted once to the space its motions sweep, measured at a few poses a cycle.
// What that adds for the peaks between them covers all that a sampling six times as dense finds,
// with every kind of part, grown and on a swollen body too.
TEST_F(PlayBodyTest, TheSpaceACreatureSweepsCoversThePeaksBetweenItsSamples) {
  const std::shared_ptr<Metadata::BodyMetadata> creatures[] = {
      fish,
      Robot({{"zui1", 0}, {"eye3", 0}, {"ci", 40}, {"penzui", 140}, {"penzui", 180}},
            {0, 30, 80, 60, 10}),
      Robot({{"zui2", 0}, {"eye", 26}, {"eye2", 60}, {"qi", 110}, {"chujiao", 165}},
            {100, 100, 100, 100, 100, 100})};
  float worst = 0;
  for (const auto& creature : creatures) {
    // Enlarges the parts before the body is built from them.
    for (auto& part : creature->attacheMetas) part.scale *= 1.5F;
    const auto body = BuildForPlay(*creature);
    // As often as the card samples it.
    const auto [low, high] = SweptExtentSampled(*body, 8, 12);
    const auto [denseLow, denseHigh] = SweptExtentSampled(*body, 48, 24);
    const auto [spareLow, spareHigh] = SweptExtent(*body);
    const Vector2 size = high - low;
    // Positive where the dense sampling reaches further than the coarse one, as a share of the
    // coarse size: 0.1 beyond a width of 2 is 0.05.
    const Vector2 missed = glm::max((low - denseLow) / size, (denseHigh - high) / size);
    worst = std::max({worst, missed.x, missed.y});
    // The verdict rests on the extent with its spare room. The coarse extent may fall short, and
    // by how much is only reported.
    EXPECT_TRUE(glm::all(glm::lessThanEqual(spareLow, denseLow)) &&
                glm::all(glm::greaterThanEqual(spareHigh, denseHigh)))
        << "missed by " << missed.x << ", " << missed.y << " of its size";
  }
  // Leaves the largest shortfall in the test report, where it can be compared with the spare that
  // SweptExtent() adds.
  RecordProperty("PeakBetweenSamples", std::to_string(worst));
}

TEST_F(PlayBodyTest, ThePlaceholderIsPooledAndEatsWhereItIs) {
  const auto placeholder = FakeBody::Create();
  placeholder->SetPosition({1, 2, 0});
  placeholder->SetScale(Vector3(3));
  Vector3 mouth;
  // There is no step before the check, so the placeholder must answer within the call. It does so
  // with its own position, though it has no mouth with this id.
  placeholder->AnimationController().Eat(5, [&](Vector3 at) { mouth = at; }, [] { ADD_FAILURE(); });
  EXPECT_EQ(mouth, Vector3(1, 2, 0));
  placeholder->Recovery();
  // The same object comes back, with its scale of 3 set back to 0.2.
  EXPECT_EQ(FakeBody::Create(), placeholder);
  EXPECT_EQ(placeholder->Scale(), Vector3(0.2F));
}

}  // namespace
}  // namespace Ovanta::Body
