#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/body/shown_extent.h"
#include "game/body/skin/model_util.h"
#include "game/flow/dialogs/dna_tip_toast.h"
#include "tests/game/body/body_fixture.h"
#include "tests/support/near.h"
#include "tests/support/player.h"
#include "toolkit/assets/asset.h"
#include "toolkit/ui/input_axes/input_axis_provider.h"

namespace Ovanta::Body {
namespace {

using testing::ElementsAre;
using Testing::Near;

/// Points are in the body's own space, where it is 6 long.
class PartPlacementTest : public BodyTest {
 protected:
  /// A part is placed by its shape through its motion, taken at a few poses; between them it may
  /// reach this much further.
  static constexpr float kDrawnSlack = 0.01F;
  /// Long enough for every part's motion at rest to come round once.
  static constexpr float kLongestCycle = 2.6F;

  /// The parts' motions start at a random point of their cycles; the same one on every run.
  PartPlacementTest() { Random::Seed(1); }

  static Ref<BodyController> MakeEditorBody() {
    const auto made =
        AssetManagement::Asset::Instantiate<BodyController>(BodyController::kEditorTemplate);
    made->Initialize(GameMode::Survival, BodyType::BiologyEditor);
    made->SetPosition({0.1F, -0.3F, 0});
    return made;
  }

  Vector2 OnScreen(Vector2 point) const {
    return Camera::Main()->WorldToScreenPoint(body->GetTransform().TransformPoint({point, 0}));
  }

  /// As the catalogue does it.
  std::shared_ptr<AttachController> Drop(const std::string& kind, Vector2 point) {
    player.Press(OnScreen({0, 8}));
    auto part =
        AttachController::Create(InEditorAttachBuildContext(kind, body, GameMode::Survival));
    player.MoveTo(OnScreen(point));
    player.Release();
    Step();
    return part;
  }

  static std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    for (const auto& toast : Scene::Instance().FindComponents<UI::DnaTipToast>()) {
      texts.push_back(toast->label->text);
    }
    return texts;
  }

  /// How far the part's shape, as it is drawn, reaches across the midline, in the body's own space;
  /// a pair whose parts reach over it overlaps itself.
  float ReachAcross(const AttachEntry& part) const {
    float reach = std::numeric_limits<float>::lowest();
    // The bubbles that a spout blows drift off, and are no longer the part.
    ForEachShownVertex(part.GetSceneObject().GetComponentsInChildren<Renderer>(), BlownOff::LeftOut,
                       [&](Vector3 world) {
                         reach =
                             std::max(reach, body->GetTransform().InverseTransformPoint(world).x);
                       });
    return reach;
  }

  /// The furthest the part reaches across the midline while its motion comes round once, after it
  /// has settled from its bounce, or from the frame after its drop on.
  float MostReachAcross(const AttachEntry& part, bool withTheBounce = false) {
    if (!withTheBounce) StepSeconds(0.6F);
    float most = ReachAcross(part);
    for (int frame = 0; frame < std::lround(kLongestCycle / kFrame); ++frame) {
      Step();
      most = std::max(most, ReachAcross(part));
    }
    return most;
  }

  /// Shown as one part, or as a pair that keeps clear of itself all the while.
  void ExpectClearOfItsCopy(const AttachEntry& part) {
    const float reach = MostReachAcross(part);
    const std::size_t shown = Shown(*body).size();
    EXPECT_TRUE(shown == 1 || reach <= kDrawnSlack)
        << shown << " shown, reaching " << reach << " across the midline";
  }

  void TurnTheWheel(const Ref<AttachEntry>& part, float by, int frames) {
    Selection::Select(part);
    zoom->value = by;
    Step(frames);
    zoom->value = 0;
    Selection::Select(nullptr);
    Step();
  }

  struct Zoom final : InputAxes::InputDetectorBase {
    std::string AxisName() const override { return "Zoom"; }
    void OnInit() override {}
    void OnUpdate() override { SetValue(value); }
    float value = 0;
  };
  std::shared_ptr<Zoom> ZoomBy(float value) {
    const auto zoom = std::make_shared<Zoom>();
    zoom->value = value;
    const auto axes = std::make_shared<InputAxes::InputAxisProvider>();
    axes->RegisterDetector(zoom);
    IOC::WithSingleton<InputAxes::IInputAxisProvider>(Game::Context(), axes);
    return zoom;
  }

  Testing::Player player{*runtime};
  Ref<BodyController> body = MakeEditorBody();
  std::shared_ptr<Zoom> zoom = ZoomBy(0);
};

TEST_F(PartPlacementTest, APartGoesLeftWithACopyOnTheRightUnlessItIsFusedOrWouldMeetIt) {
  struct Case {
    std::string kind;
    Vector2 pointer;
    Vector3 place;
    bool mirrored = false;
    /// Turned by the wheel towards its largest while it rests, selected, after its drop.
    bool zoomed = false;
  };
  for (const auto& [kind, pointer, place, mirrored, zoomed] :
       std::vector<Case>{{"qi", {2, 0.9F}, {-1.57F, 0.9F, 0}, true},
                         {"penzui", {-1, 0.9F}, {-1.57F, 0.9F, 0}, true},
                         {"zui2", {0.22F, 3.2F}, {0, 3, 0}},
                         // Beside the tip a spike would run into its copy, and joins it.
                         {"ci", {0.34F, 3.2F}, {0, 3, 0}},
                         {"ci", {1.2F, 2.8F}, {-1.02F, 2.53F, 0.04F}, true},
                         // On the midline a side part is aimed along the spine, and meets the
                         // tip, near enough to take it; there it is fused.
                         {"ci", {0, -1.5F}, {0, -3, 0}},
                         // Beside the middle it is aimed across the spine, and stays in front
                         // when taken to the left.
                         {"ci", {0.1F, 0.2F}, {-1, 0.2F, -0.5F}, true},
                         {"eye2", {0.42F, 0.5F}, {0, 0.5F, -0.73F}},
                         {"eye", {0.3F, 0.05F}, {0, 0.05F, -0.68F}},
                         {"chujiao", {-0.1F, -3.4F}, {0, -3, 0}},
                         {"eye", {0.6F, 1.5F}, {-0.6F, 1.5F, -0.63F}, true},
                         {"eye3", {0.1F, 1.5F}, {0, 1.5F, -0.73F}},
                         // The wheel enlarges a pair only until it would meet itself.
                         {"eye", {0.6F, 1.5F}, {-0.6F, 1.5F, -0.63F}, true, true},
                         {"eye2", {0.75F, 0.5F}, {-0.75F, 0.5F, -0.6F}, true, true},
                         {"zui2", {1.0F, 2.6F}, {-0.98F, 2.56F, 0.05F}, true, true}}) {
    SCOPED_TRACE(testing::Message() << kind << " at " << pointer.x << ", " << pointer.y);
    const auto part = Drop(kind, pointer);
    if (zoomed) {
      TurnTheWheel(part->Entry(), 0.25F, 8);
    }
    const float reach = MostReachAcross(*part->Entry());
    if (zoomed) {
      EXPECT_GT(part->Entry()->GetTransform().LocalScale().x, 1.02F);
      EXPECT_GT(reach, -0.1F) << "it stops short of its copy by no more than its motion needs";
    }
    if (mirrored) EXPECT_LE(reach, kDrawnSlack);
    const std::vector<Vector3> places = Places(*body);
    ASSERT_EQ(places.size(), mirrored ? 2 : 1) << kind;
    EXPECT_TRUE(Near(places.front(), place, 0.1F)) << kind;
    EXPECT_TRUE(Near(places.back(), places.front() * Vector3(-1, 1, 1), 1e-3F)) << kind;

    const auto written = body->CreateBodyMetaData()->attacheMetas;
    ASSERT_EQ(written.size(), 1);
    EXPECT_EQ(written[0].isMirrorAttachExist, mirrored);
    if (kind == "qi") EXPECT_NEAR(written[0].bodyAngle, -90, 5);
    if (!mirrored) EXPECT_EQ(written[0].bodyAngle, 0);
    body->SetDefault();
  }
}

TEST_F(PartPlacementTest, APairNeverRunsIntoItsCopy) {
  // Where the tail narrows, the stems and bases of a pair meet across it. They join up there, as
  // at the head, and the wheel and a later drag leave them so.
  for (const std::string kind : {"zui1", "ci", "zui2", "penzui"}) {
    SCOPED_TRACE(kind);
    const auto part = Drop(kind, {0.49F, -2.18F});
    ExpectClearOfItsCopy(*part->Entry());
    TurnTheWheel(part->Entry(), 0.25F, 15);
    ExpectClearOfItsCopy(*part->Entry());
    body->SetDefault();
  }

  // A grown pair of spikes dragged from the middle of the flanks down to the narrow tail.
  const auto spikes = Drop("ci", {1.3F, 0});
  TurnTheWheel(spikes->Entry(), 0.25F, 4);
  EXPECT_EQ(spikes->Entry()->GetTransform().LocalScale().x, 2);
  EXPECT_EQ(Shown(*body).size(), 2);
  const Vector3 base = spikes->Entry()->GetTransform().Position();
  for (const float low : {-1.0F, -1.6F, -2.2F}) {
    SCOPED_TRACE(low);
    player.Drag(Camera::Main()->WorldToScreenPoint(base),
                OnScreen({-1.1F + (low + 1) * -0.3F, low}), 12);
    Step();
    ExpectClearOfItsCopy(*spikes->Entry());
  }
  body->SetDefault();
}

TEST_F(PartPlacementTest, APairOnTheSpineKeepsItsBasesApartFromItsArrivalOn) {
  // Dropped on the spine, spikes and horns part sideways only as far as clears them; their bases
  // touched there at rest, and overlapped while they bounced in. A pixel is about 0.02 here.
  constexpr float kApart = 0.01F;
  for (const std::string kind : {"ci", "chujiao"}) {
    for (const float y : {-0.2F, 0.0F, 0.2F}) {
      SCOPED_TRACE(testing::Message() << kind << " at " << y);
      const auto part = Drop(kind, {0, y});
      ASSERT_EQ(Shown(*body).size(), 2);
      EXPECT_LE(MostReachAcross(*part->Entry(), /*withTheBounce=*/true), -kApart);
      body->SetDefault();
    }
  }
}

TEST_F(PartPlacementTest, APairKeepsClearOfItsCopyThroughItsWholeMotion) {
  // Grown by the wheel as far as it goes, each pair is watched through whole cycles of its motion,
  // at rest and in the player's hand: a fin's wrist and tip swing, a spout's nozzle swells and
  // lifts, and the hand's pulse swells it all.
  struct Case {
    std::string kind;
    Vector2 pointer;
  };
  for (const auto& [kind, pointer] : std::vector<Case>{{"qi", {0.6F, 2.3F}},
                                                       {"penzui", {0.49F, -2.18F}},
                                                       {"penzui", {0.9F, -2.0F}},
                                                       {"penzui", {0.6F, 2.3F}},
                                                       {"zui1", {0.9F, -2.2F}},
                                                       {"zui2", {1.0F, 2.6F}},
                                                       {"ci", {1.0F, -2.0F}},
                                                       {"eye3", {1.0F, 1.5F}}}) {
    SCOPED_TRACE(testing::Message() << kind << " at " << pointer.x << ", " << pointer.y);
    const auto part = Drop(kind, pointer);
    TurnTheWheel(part->Entry(), 0.25F, 15);
    float reach = MostReachAcross(*part->Entry());
    Selection::Select(part->Entry());
    reach = std::max(reach, MostReachAcross(*part->Entry()));
    Selection::Select(nullptr);
    if (Shown(*body).size() == 2) {
      EXPECT_LE(reach, kDrawnSlack);
      EXPECT_GT(reach, -0.3F) << "it stops short of its copy by its motion alone";
    }
    body->SetDefault();
  }
}

TEST_F(PartPlacementTest, APairThatAShapeChangeBringsTogetherShrinksOrJoinsUp) {
  struct Case {
    std::string kind;
    std::vector<float> swollen;
    Vector2 pointer;
    std::vector<float> narrowed;
  };
  for (const auto& [kind, swollen, pointer, narrowed] : std::vector<Case>{
           // A mouth pair with a gap on a blunt tail, and the tail then slimmed.
           {"zui1", {0, 0, 0, 0, 100, 100}, {0.9F, -2.2F}, {0, 0, 0, -100, -100, -100}},
           {"ci", {0, 0, 0, 0, 100, 100}, {1.0F, -2.0F}, {0, 0, 0, -100, -100, -100}},
           // The big eyes as a pair on a swollen chest, and the chest then slimmed.
           {"eye2", {0, 0, 100, 100, 0, 0}, {0.9F, 0.6F}, {0, 0, -100, -100, 0, 0}},
           {"eye3", {0, 0, 100, 100, 0, 0}, {1.0F, 0.6F}, {0, 0, -100, -100, 0, 0}}}) {
    SCOPED_TRACE(kind);
    body->SetBlendShapeWeights(swollen);
    body->BakeMesh();
    Step();
    const auto part = Drop(kind, pointer);
    ASSERT_EQ(Shown(*body).size(), 2) << "a pair to begin with";
    ExpectClearOfItsCopy(*part->Entry());
    for (int step = 1; step <= 10; ++step) {
      std::vector<float> between(swollen.size());
      for (std::size_t i = 0; i < between.size(); ++i) {
        between[i] = swollen[i] + (narrowed[i] - swollen[i]) * static_cast<float>(step) / 10;
      }
      body->SetBlendShapeWeights(between);
      Step();
      ExpectClearOfItsCopy(*part->Entry());
    }
    body->BakeMesh();
    Step();
    ExpectClearOfItsCopy(*part->Entry());
    const auto written = body->CreateBodyMetaData()->attacheMetas;
    ASSERT_EQ(written.size(), 1);
    EXPECT_EQ(written[0].isMirrorAttachExist, Shown(*body).size() == 2);
    body->SetDefault();
  }
}

TEST_F(PartPlacementTest, AShapeChangeFarFromAStoredPairLeavesItAlone) {
  // Pairs grown by the wheel until their motion just keeps clear, stored and reopened, and a
  // handle at the tail then pulled: none of them comes nearer its copy for that.
  for (const auto& [kind, pointer] : std::vector<std::pair<std::string, Vector2>>{
           {"qi", {0.6F, 2.3F}}, {"penzui", {0.6F, 2.3F}}, {"eye", {0.6F, 1.5F}}}) {
    TurnTheWheel(Drop(kind, pointer)->Entry(), 0.25F, 15);
  }
  const auto stored = body->CreateBodyMetaData();
  body->Recovery();
  body = MakeEditorBody();
  body->RebuildBody(*stored, BodyType::BiologyEditor);
  Step();
  body->SetBlendShapeWeights(std::vector<float>{0, 0, 0, 0, -60, 80});
  Step();
  body->BakeMesh();
  Step();
  const auto edited = body->CreateBodyMetaData()->attacheMetas;
  ASSERT_EQ(edited.size(), stored->attacheMetas.size());
  for (std::size_t i = 0; i < edited.size(); ++i) {
    SCOPED_TRACE(stored->attacheMetas[i].attachType);
    EXPECT_TRUE(stored->attacheMetas[i].isMirrorAttachExist);
    EXPECT_EQ(edited[i].isMirrorAttachExist, stored->attacheMetas[i].isMirrorAttachExist);
    EXPECT_NEAR(edited[i].scale.x, stored->attacheMetas[i].scale.x, 1e-4F);
    EXPECT_GT(edited[i].scale.x, 1.02F);
  }
}

TEST_F(PartPlacementTest, AHornNearTheMiddleOfTheSpineLandsAlikeWithinAFewPixels) {
  // A pixel of the editor is about 0.02 here. On the spine near the centre the nearer end would
  // change with a pixel, so the pair parts sideways there, as it does beside the spine; and on
  // either side of the spine it stays in front, where its base shows.
  const auto expectAPairInFront = [&](Vector2 pointer) {
    const std::vector<Vector3> places = Places(*body);
    ASSERT_EQ(places.size(), 2);
    EXPECT_LT(places.front().x, -0.4F);
    EXPECT_NEAR(places.front().y, pointer.y, 0.05F);
    EXPECT_LT(places.front().z, -0.3F) << "its base shows in front";
  };
  for (const Vector2& pointer :
       {Vector2(0.12F, 0), Vector2(-0.12F, 0), Vector2(0.06F, 0.04F), Vector2(-0.06F, -0.04F)}) {
    SCOPED_TRACE(testing::Message() << pointer.x << ", " << pointer.y);
    Drop("chujiao", pointer);
    expectAPairInFront(pointer);
    body->SetDefault();
  }

  // Along the spine, pixel by pixel: a pair on the flanks over the middle stretch, and one horn on
  // the nearer end beyond it, with one change of outcome on each side.
  enum class Landed { Tail, Pair, Head };
  std::vector<Landed> seen;
  for (int pixel = -30; pixel <= 30; ++pixel) {
    const Vector2 pointer(0, static_cast<float>(pixel) * 0.02F);
    SCOPED_TRACE(pointer.y);
    Drop("chujiao", pointer);
    const std::vector<Vector3> places = Places(*body);
    if (places.size() == 2) {
      expectAPairInFront(pointer);
      seen.push_back(Landed::Pair);
    } else {
      ASSERT_EQ(places.size(), 1);
      EXPECT_NEAR(std::abs(places.front().y), 3, 0.05F);
      seen.push_back(places.front().y > 0 ? Landed::Head : Landed::Tail);
    }
    body->SetDefault();
  }
  EXPECT_TRUE(std::ranges::is_sorted(seen)) << "tail, pair and head follow each other once";
  const auto pairs = std::ranges::count(seen, Landed::Pair);
  EXPECT_GE(pairs, 21) << "a pair over at least the stretch that the detector aims across";
  EXPECT_LT(pairs, static_cast<long>(seen.size())) << "and one horn at an end beyond it";
}

TEST_F(PartPlacementTest, TheSideDetectorAimsAtAStretchOfTheSpineFromFarOutside) {
  // A point 3 above the centre is aimed at 0.2 above it, from 280.2 above it: of two boxes on
  // that line it meets the one below the ray's start, and not the one beyond.
  const Ref<Transform> centre = SceneObject::Create("Centre")->GetTransform();
  centre->SetPosition({5, 7, 20});
  for (const float height : {279.5F, 281.0F}) {
    const auto box = SceneObject::Create("Box");
    box->SetTag(std::string(ModelUtil::kBodyTag));
    box->AddComponent<BoxCollider>()->SetSize(Vector3(0.5F));
    box->GetTransform().SetPosition(centre->Position() + Vector3(0, height, 0));
  }
  const auto hit = ModelUtil::FindAttachPointAside(centre->Position() + Vector3(0, 3, 0), *centre);
  ASSERT_TRUE(hit);
  EXPECT_TRUE(Near(hit->point, centre->Position() + Vector3(0, 279.75F, 0), 1e-3F));
}

TEST_F(PartPlacementTest, ACreatureDrawnSmallerTakesItsPartsAsAtFullSize) {
  // The editor draws a large creature smaller; where a part lands must not change with that.
  const Ref<Transform> root = SceneObject::Create("Root")->GetTransform();
  body->GetTransform().SetParent(root);
  const std::pair<std::string, Vector2> drops[] = {
      // Beyond the fin's reach of the flank.
      {"qi", {4, 0}},
      // Aimed along the spine at the tip, and not from the camera's side.
      {"ci", {0, 1.5F}},
      {"ci", {0.3F, 0.9F}},
      {"eye", {0.6F, 1.5F}}};
  for (const auto& [kind, pointer] : drops) {
    SCOPED_TRACE(testing::Message() << kind << " at " << pointer.x << ", " << pointer.y);
    std::vector<std::vector<Vector3>> seen;
    for (const float scale : {1.0F, 0.5F}) {
      root->SetLocalScale(Vector3(scale));
      Drop(kind, pointer);
      seen.push_back(Places(*body));
      body->SetDefault();
    }
    EXPECT_EQ(seen[1].size(), seen[0].size());
    for (std::size_t i = 0; i < std::min(seen[0].size(), seen[1].size()); ++i) {
      EXPECT_TRUE(Near(seen[1][i], seen[0][i], 0.01F)) << i;
    }
  }
}

TEST_F(PartPlacementTest, APartCostsOnceItRestsAndIsRefundedWhenDraggedOff) {
  int edits = 0;
  body->onAttachesEdited.Add([&] { ++edits; });
  EXPECT_FALSE(Drop("qi", {5, 0})->Entry());
  Drop("zui1", {0, 3});
  EXPECT_THAT(Toasts(), ElementsAre());

  const auto fin = Drop("qi", {-1.5F, 1});
  player.Click(OnScreen({-3.2F, 1}));
  player.Drag(OnScreen({2.5F, 1}), OnScreen({1.2F, -1}));
  Step();
  EXPECT_THAT(Toasts(), ElementsAre("-160"));
  EXPECT_LT(fin->Entry()->GetTransform().LocalPosition().y, -0.9F);

  player.Drag(OnScreen({-1.8F, -1.4F}), OnScreen({-5, -4}));
  Step(2);
  EXPECT_THAT(Toasts(), testing::UnorderedElementsAre("-160", "+160"));
  EXPECT_EQ(Shown(*body).size(), 1);
  EXPECT_EQ(edits, 4);
}

TEST_F(PartPlacementTest, SelectingACopySelectsItsOriginalWhichTheZoomScalesWithinLimits) {
  zoom->value = 0.4F;
  Drop("ci", {0, 3});
  const auto fin = Drop("qi", {-1.5F, 1});
  const Ref<AttachEntry> copy = Shown(*body).back();
  Selection::Select(copy);
  EXPECT_TRUE(Selection::IsSelected(fin->Entry()));
  EXPECT_EQ(copy->colorableMaterial->Brightness(), 1.5F);
  Step(5);
  const auto written = body->CreateBodyMetaData()->attacheMetas;
  EXPECT_EQ(written[0].scale, Vector3(1));
  EXPECT_EQ(written[1].scale, Vector3(2));
  EXPECT_EQ(copy->GetTransform().LocalScale(), Vector3(2));

  SetColor(*body, "DDF77E-45AE55");
  EXPECT_EQ(copy->colorableMaterial->Color().colorId, "DDF77E-45AE55");
  fin->Dispose();
  EXPECT_FALSE(Selection::CurrentSelected());
  EXPECT_EQ(copy->colorableMaterial->Brightness(), 1);
}

TEST_F(PartPlacementTest, AShapedDesignSurvivesPlayAndReopening) {
  Drop("zui2", {0, 3});
  Drop("eye2", {0.8F, 1.6F});
  Drop("qi", {1.4F, -0.5F});
  Drop("chujiao", {0.7F, -2});
  body->SetBlendShapeWeights(std::vector<float>{30, 0, 100, 80});
  Step();
  EXPECT_LT(WidestGap(*body), 0.12F);
  // A bake in the very frame of a change must not leave the parts behind.
  body->SetBlendShapeWeights(std::vector<float>{30, 0, 100, 80, 100});
  body->BakeMesh();
  Step();
  EXPECT_LT(WidestGap(*body), 0.12F);
  Screenshot("edited-creature");

  const std::vector<Vector3> places = Places(*body);
  const auto stored = Metadata::BodyMetadata::FromJson(body->CreateBodyMetaData()->ToJson());
  body->Recovery();
  body = MakeEditorBody();
  body->RebuildBody(*stored, BodyType::BiologyEditor);
  const auto reopened = body->CreateBodyMetaData();
  for (std::size_t i = 0; i < stored->attacheMetas.size(); ++i) {
    EXPECT_EQ(reopened->attacheMetas.at(i).hash, stored->attacheMetas[i].hash);
    EXPECT_NEAR(reopened->attacheMetas[i].bodyAngle, stored->attacheMetas[i].bodyAngle, 0.01F);
  }
  const std::vector<Vector3> played = Places(*BuildForPlay(*reopened));
  ASSERT_EQ(played.size(), 7);
  for (std::size_t i = 0; i < places.size(); ++i) EXPECT_TRUE(Near(played[i], places[i], 2e-3F));
}

TEST_F(PartPlacementTest, AReopenedPartOnTheHeadStillGrowsWithTheWheel) {
  // It has no copy to meet; the wheel stopped it at once when it was taken for one half of a pair.
  Drop("zui2", {0, 3});
  const auto stored = body->CreateBodyMetaData();
  ASSERT_FALSE(stored->attacheMetas.at(0).isMirrorAttachExist);
  body->Recovery();
  body = MakeEditorBody();
  body->RebuildBody(*stored, BodyType::BiologyEditor);
  Step();
  const Ref<AttachEntry> mouth = Shown(*body).at(0);
  TurnTheWheel(mouth, 0.25F, 4);
  EXPECT_EQ(mouth->GetTransform().LocalScale().x, 2);
  EXPECT_EQ(Shown(*body).size(), 1);
}

TEST_F(PartPlacementTest, ANewPartsIdIsNoneOfTheStoredOnes) {
  const auto stored = Robot({{"zui1", 0}, {"qi", 90}});
  stored->attacheMetas[0].hash = 3;
  stored->attacheMetas[1].hash = 1;
  body->RebuildBody(*stored, BodyType::BiologyEditor);
  const int second = Drop("eye", {0, 1})->Id();
  EXPECT_THAT(second, testing::Not(testing::AnyOf(1, 3)));
  EXPECT_THAT(Drop("ci", {0, -3})->Id(), testing::Not(testing::AnyOf(1, 3, second)));
}

}  // namespace
}  // namespace Ovanta::Body
