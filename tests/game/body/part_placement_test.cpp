#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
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

  /// How far the part's box reaches across the midline, in the body's own space; a pair whose
  /// parts reach over it overlaps itself.
  float ReachAcross(const AttachEntry& part) const {
    const auto box = part.GetComponent<BoxCollider>();
    float reach = std::numeric_limits<float>::lowest();
    for (const float x : {-0.5F, 0.5F}) {
      for (const float y : {-0.5F, 0.5F}) {
        for (const float z : {-0.5F, 0.5F}) {
          const Vector3 corner =
              part.GetTransform().TransformPoint(box->Center() + box->Size() * Vector3(x, y, z));
          reach = std::max(reach, body->GetTransform().InverseTransformPoint(corner).x);
        }
      }
    }
    return reach;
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
  const auto zoom = ZoomBy(0);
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
                         // Beside the middle it is aimed across the spine, and from behind once
                         // turned to the left.
                         {"ci", {0.1F, 0.2F}, {-1, 0.2F, 0.5F}, true},
                         {"eye2", {0.42F, 0.5F}, {0, 0.5F, -0.73F}},
                         {"eye", {0.3F, 0.05F}, {0, 0.05F, -0.68F}},
                         {"chujiao", {-0.1F, -3.4F}, {0, -3, 0}},
                         {"eye", {0.6F, 1.5F}, {-0.6F, 1.5F, -0.67F}, true},
                         {"eye3", {0.1F, 1.5F}, {0, 1.5F, -0.73F}},
                         // The wheel enlarges a pair only until it would meet itself.
                         {"eye", {0.6F, 1.5F}, {-0.6F, 1.5F, -0.67F}, true, true},
                         {"eye2", {0.75F, 0.5F}, {-0.75F, 0.5F, -0.6F}, true, true},
                         {"zui2", {1.0F, 2.6F}, {-0.98F, 2.56F, 0.05F}, true, true}}) {
    SCOPED_TRACE(testing::Message() << kind << " at " << pointer.x << ", " << pointer.y);
    const auto part = Drop(kind, pointer);
    if (zoomed) {
      Selection::Select(part->Entry());
      zoom->value = 0.25F;
      Step(8);
      zoom->value = 0;
      Selection::Select(nullptr);
      Step();
      EXPECT_GT(part->Entry()->GetTransform().LocalScale().x, 1.05F);
      EXPECT_GT(ReachAcross(*part->Entry()), -0.01F) << "it stops just short of its copy";
    }
    if (mirrored) EXPECT_LE(ReachAcross(*part->Entry()), 1e-3F);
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
  struct Zoom final : InputAxes::InputDetectorBase {
    std::string AxisName() const override { return "Zoom"; }
    void OnInit() override {}
    void OnUpdate() override { SetValue(0.4F); }
  };
  const auto axes = std::make_shared<InputAxes::InputAxisProvider>();
  axes->RegisterDetector(std::make_shared<Zoom>());
  IOC::WithSingleton<InputAxes::IInputAxisProvider>(Game::Context(), axes);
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
  Drop("eye2", {0.7F, 1.6F});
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
