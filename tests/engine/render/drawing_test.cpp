/*
 * Draws small scenes in a 200 by 200 window and compares single pixels, or the box around one
 * colour, with what the scene should show. The fixture provides a simple mesh, materials, a
 * picture and the main camera; tests spawn objects and read world positions through that camera.
 * They cover draw order, culling, skinning, backdrops, broken shaders, particles, skeletons, text
 * and debug drawing. Many change the scene and read a pixel at once, so a reading must reflect the
 * scene at the time of the call.
 */
#include "engine/assets/resources.h"
#include "engine/physics/mesh_collider.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "tests/support/near.h"
#include "tests/support/window_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::LooksLike;
using Testing::Near;

/// One unit wide and two high, from the origin up. The second bone holds its top, which the blend
/// shape raises by one.
struct Plank final : Mesh {
  static void Describe(TypeBuilder<Plank>& type) { type.Base<Mesh>(); }

  MeshData Generate() const override {
    // Each corner follows a single bone at full weight, so the expected outline can be worked out
    // by hand: bone 0 moves the lower corners and bone 1 the upper ones.
    const BoneWeights foot{{{0, 1}}};
    const BoneWeights top{{{1, 1}}};
    MeshData data{.vertices = {{-0.5F, 0, 0}, {-0.5F, 2, 0}, {0.5F, 2, 0}, {0.5F, 0, 0}},
                  .triangles = {0, 1, 2, 0, 2, 3},
                  .boneWeights = {foot, top, top, foot},
                  .blendShapes = {{"Tall", {{}, kUp, kUp, {}}}}};
    // The normals face the camera, which looks along +z.
    data.normals.assign(data.vertices.size(), -kForward);
    return data;
  }
};

/// The camera sees from -5 to 5 both ways, at 20 pixels a unit.
class DrawingTest : public Testing::WindowTest {
 protected:
  DrawingTest() : WindowTest({200, 200}) {
    // Plank.json names this type, so it has to be registered before anything loads that asset.
    RegisterTypes<Plank>();
    AddAsset("Plank.json", R"({"asset": "Plank"})");
    AddAsset("Solid.frag",
             "#pragma opaque\nuniform vec4 _Color;\n"
             "void main() { fragColor = _Color; }");
    AddAsset("Red.json", R"({"asset": "Material", "shader": "Solid",
                             "colors": {"_Color": "#ff0000"}})");
    // The pivot is in the middle of the top edge, so the picture hangs down from its origin.
    AddAsset("Post.svg", R"(<svg viewBox="0 0 100 400" data-pivot="0.5 1">
                              <rect width="100" height="400" fill="#fff"/></svg>)");
    camera = Spawn(R"({"tag": "MainCamera", "position": [0, 0, -10], "Camera": {}})")
                 ->GetComponent<Camera>();
  }

  Color At(float x, float y) {
    // The world origin falls on pixel (100, 100) and one unit is 20 pixels, so (2.5, 2.5) reads
    // pixel (150, 150).
    const Vector2Int pixel = camera->WorldToScreenPoint({x, y, 0});
    return PixelAt(pixel.x, pixel.y);
  }

  /// The pixels that have exactly that colour, boxed in.
  Rect Extent(Color color) {
    // The match is exact, so smoothed or blended edge pixels are left out of the box.
    const Bitmap picture = Capture();
    std::vector<Vector3> found;
    for (int y = 0; y < picture.Size().y; ++y) {
      for (int x = 0; x < picture.Size().x; ++x) {
        if (picture.At(x, y) == Pixel::From(color)) found.emplace_back(x, y, 0);
      }
    }
    // The corners are pixel indices, so the size is one less than the number of pixels across. If
    // no pixel matches, the result is an empty Rect.
    return Rect::FromCorners(BoundsOf(found).Min(), BoundsOf(found).Max());
  }

  Ref<Camera> camera;
};

TEST_F(DrawingTest, SpritesGoBySortingOrderThenDistanceAndSolidsHideWhatIsBehindThem) {
  Spawn(R"({"children": {
    "Glass": {"position": [0, 0, 3],
              "SpriteRenderer": {"size": [8, 2], "color": "#ffffff80", "sortingOrder": 1}},
    "Near": {"position": [0, 0, 1], "SpriteRenderer": {"size": 4, "color": "#00ff00"}},
    "Far": {"position": [0, 0, 2], "SpriteRenderer": {"size": 6, "color": "#0000ff"}},
    "Solid": {"MeshRenderer": {"mesh": "Plank", "material": "Red"}},
    "BehindCamera": {"position": [0, 0, -11], "SpriteRenderer": {"size": 10}}}})");
  // Far reaches out to 3 and Near to 2, while Glass covers only y from -1 to 1, so just Far is
  // seen here. BehindCamera would cover this point if it were drawn.
  EXPECT_TRUE(LooksLike(At(2.5F, 2.5F), "#0000ff"));
  EXPECT_TRUE(LooksLike(At(1.5F, 1.5F), "#00ff00"));
  // Glass is the farthest sprite, yet its sorting order puts it on top: half white over green
  // gives #80ff80.
  EXPECT_TRUE(LooksLike(At(1.5F, 0), "#80ff80"));
  // The solid stands in front of Glass in depth, and the higher sorting order does not lift Glass
  // over it.
  EXPECT_TRUE(LooksLike(At(0, 0.5F), "#ff0000"));
}

TEST_F(DrawingTest, OnlyTheFrontOfASolidShowsAlsoWhenItIsMirrored) {
  Transform& pose =
      Spawn(R"({"MeshRenderer": {"mesh": "Plank", "material": "Red"}})")->GetTransform();
  // Mirroring reverses the winding of the triangles on screen, so the culling has to be reversed
  // with it or the front would vanish.
  pose.SetLocalScale({-1, 1, 1});
  EXPECT_TRUE(LooksLike(At(0, 1), "#ff0000"));
  // The mirror stays in force; now the back faces the camera and the black background shows.
  pose.SetLocalEulerAngles({0, 180, 0});
  EXPECT_TRUE(LooksLike(At(0, 1), "#000000"));
}

TEST_F(DrawingTest, EdgesAreSmoothed) {
  // Its right edge runs through the middle of a pixel.
  Spawn(R"({"position": [0.025, 0, 0], "MeshRenderer": {"mesh": "Plank", "material": "Red"}})");
  // The edge is at x = 0.525, which is 100 + 10.5 pixels, so pixel 110 is half covered and gets
  // half the red.
  EXPECT_TRUE(LooksLike(PixelAt(110, 120), "#800000"));
}

TEST_F(DrawingTest, ARenderersOwnMaterialLeavesTheOthersAlone) {
  const auto first = Spawn(R"({"MeshRenderer": {"mesh": "Plank", "material": "Red"}})");
  const auto second = Instantiate(first->GetComponent<MeshRenderer>());
  second->GetTransform().SetPosition({2, 0, 0});
  // Asking for the material gives this renderer its own; the first one, which it was cloned from,
  // must stay red.
  second->GetMaterial()->SetColor({0, 1, 0});
  EXPECT_TRUE(LooksLike(At(0, 1), "#ff0000"));
  EXPECT_TRUE(LooksLike(At(2, 1), "#00ff00"));
  EXPECT_TRUE(second->GetMaterial()->HasProperty("_Color"));
  // The start of a property's name is not enough to match it.
  EXPECT_FALSE(second->GetMaterial()->HasProperty("_Col"));
}

TEST_F(DrawingTest, ASkinFollowsItsBonesAndShapesAndBakesWhereItIsDrawn) {
  // Its own object is out of sight, and only a bone brings the skin in.
  const auto body = Spawn(R"({"position": [0, -10, 0], "scale": 2,
    "SkinnedMeshRenderer": {"mesh": "Plank", "material": "Red", "bones": ["Foot", "Top"]},
    "children": {"Foot": {"children": {"Top": {"position": [0, 2, 0]}}}}})");
  const auto skin = body->GetComponent<SkinnedMeshRenderer>();
  // Scaled by 2 from y = -10, the skin reaches up to -6, below the view's edge at -5.
  EXPECT_FALSE(skin->IsVisible());
  skin->Bones()[0]->SetPosition({0, -4, 0});
  // Set after the foot, because the top is its child and moved along with it. The skin now slants
  // from x -1 to 1 at y = -4 up to x 2 to 4 at y = 0.
  skin->Bones()[1]->SetPosition({3, 0, 0});
  EXPECT_TRUE(LooksLike(At(2.9F, -0.2F), "#ff0000"));
  EXPECT_TRUE(LooksLike(At(0, -0.2F), "#000000"));
  EXPECT_TRUE(LooksLike(At(2.9F, 0.8F), "#000000"));

  // Weights are percentages: half of the shape's 1 unit, scaled by 2, raises the top edge from y =
  // 0 to 1.
  skin->SetBlendShapeWeight(0, 50);
  EXPECT_TRUE(LooksLike(At(2.9F, 0.8F), "#ff0000"));
  const MeshData baked = skin->BakeMesh();
  // Baked vertices are in the object's own space. The upper right corner comes back to world (4,
  // 1, 0) through its transform.
  EXPECT_TRUE(Near(body->GetTransform().TransformPoint(baked.vertices[2]), {4, 1, 0}));
  EXPECT_TRUE(Near(baked.normals[2], -kForward));
  // The mesh has one shape, so index 1 is out of range.
  EXPECT_THROW(skin->SetBlendShapeWeight(1, 50), std::out_of_range);

  // The collider sits on the same object, so the transform is applied to the baked mesh once, as
  // it is in drawing. The points below include two inside the slanted outline and two outside it.
  body->AddComponent<MeshCollider>()->mesh = std::make_shared<Mesh>(baked);
  for (const Vector2& at :
       {Vector2(2.9F, 0.8F), Vector2(0, -3.8F), Vector2(0, 0), Vector2(3, 1.3F)}) {
    const bool isDrawn = LooksLike(At(at.x, at.y), "#ff0000");
    EXPECT_EQ(Physics::Raycast(Ray({at, -10}, kForward)).has_value(), isDrawn) << at.y;
  }
}

TEST_F(DrawingTest, AShrunkPictureHasNoDarkFringe) {
  AddAsset("Disc.svg",
           R"(<svg viewBox="0 0 256 256"><circle cx="128" cy="128" r="90" fill="#fff"/></svg>)");
  camera->background = kWhite;
  Spawn(R"({"SpriteRenderer": {"sprite": "Disc", "size": 1.3}})");
  const Bitmap picture = Capture();
  // White on white should leave no trace. Mixing the colour of fully transparent pixels into the
  // edge while shrinking would darken it. Red alone is checked, as the scene has only shades of
  // grey.
  EXPECT_TRUE(std::ranges::all_of(picture.Pixels(), [](Pixel pixel) { return pixel.r >= 253; }));
}

TEST_F(DrawingTest, ADisabledCameraRendersAPictureAndTheWindowIsUnharmed) {
  const auto other = Spawn(R"({"position": [50, 0, -10],
    "Camera": {"enabled": false, "orthographicSize": 1, "background": "#00000000"},
    "children": {"Glass": {"position": [1, 0.5, 5],
                           "SpriteRenderer": {"size": [2, 1], "color": "#ff800080"}}}})");
  const Bitmap picture = other->GetComponent<Camera>()->Render({64, 32});
  // The picture shows 4 by 2 units at 16 pixels each, and the glass fills its upper right quarter.
  // Over a clear background it keeps its full colour and its own opacity, not a darkened orange.
  EXPECT_TRUE(LooksLike(picture.At(60, 28).ToColor(), "#ff800080"));
  EXPECT_EQ(picture.At(60, 4).a, 0);
  EXPECT_EQ(picture.At(28, 28).a, 0);

  camera->background = {0, 0, 1};
  // A corner far outside 64 by 32 pixels: the window must still be drawn at its full size after
  // the smaller picture.
  EXPECT_TRUE(LooksLike(At(4.9F, 4.9F), "#0000ff"));
}

TEST_F(DrawingTest, ABackdropPaintsEveryPixelUnderAllThatIsDrawn) {
  // Blue below the middle of the picture and green above it, wherever the camera looks.
  AddAsset(
      "Halves.frag",
      "#pragma opaque\nvoid main() {\n"
      "  fragColor = gl_FragCoord.y < 0.5 * uViewport.y ? vec4(0, 0, 1, 1) : vec4(0, 1, 0, 1);\n"
      "}");
  AddAsset("Halves.json", R"({"asset": "Material", "shader": "Halves"})");
  // Magenta appears in no expected colour, so a pixel the backdrop fails to paint gives itself
  // away.
  camera->background = {1, 0, 1};
  camera->backdrop = Resources::Load<Material>("Halves");
  // The solid lies far behind the glass, near the end of what the camera sees.
  Spawn(R"({"children": {
    "Glass": {"position": [0, 0, 3], "SpriteRenderer": {"size": [8, 2], "color": "#ffffff80"}},
    "Solid": {"position": [0, 0, 900], "MeshRenderer": {"mesh": "Plank", "material": "Red"}}}})");
  EXPECT_TRUE(LooksLike(At(4.9F, 4.9F), "#00ff00"));
  EXPECT_TRUE(LooksLike(At(-4.9F, -4.9F), "#0000ff"));
  // Glass blends with the backdrop: half white over green here, over blue in the next check.
  EXPECT_TRUE(LooksLike(At(-3, 0.5F), "#80ff80"));
  EXPECT_TRUE(LooksLike(At(-3, -0.5F), "#8080ff"));
  // Seen above the edge of the glass. The backdrop must not hide even a solid at a depth of 900.
  EXPECT_TRUE(LooksLike(At(0, 1.5F), "#ff0000"));
  EXPECT_TRUE(LooksLike(At(0, 0.5F), "#ff8080"));

  camera->GetTransform().SetPosition({40, 40, -10});
  const Bitmap picture = camera->Render({64, 32});
  // The halves follow the size of the picture being rendered: row 30 is above the middle of 32.
  // Measured against the window's 200 rows, both samples would be blue.
  EXPECT_TRUE(LooksLike(picture.At(5, 30).ToColor(), "#00ff00"));
  EXPECT_TRUE(LooksLike(picture.At(60, 2).ToColor(), "#0000ff"));
}

TEST_F(DrawingTest, ABackdropThatCannotCoverEveryPixelIsDrawnOverTheBackground) {
  AddAsset("Broken.frag", "#pragma opaque\nvoid main() { nonsense; }");
  AddAsset("Mist.frag", "void main() { fragColor = vec4(0, 0, 0.5, 0.5); }");
  camera->background = {1, 0, 1};
  for (const auto& [shader, seen] : {std::pair{"Broken", "#ff00ff"}, {"Mist", "#8000ff"}}) {
    SCOPED_TRACE(shader);
    AddAsset(std::string(shader) + ".json",
             fmt::format(R"({{"asset": "Material", "shader": "{}"}})", shader));
    camera->backdrop = Resources::Load<Material>(shader);
    EXPECT_TRUE(LooksLike(At(0, 0), seen));
  }
  // Mist is valid and logs nothing; a shader that fails to compile leaves the plain background.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Broken")));
}

TEST_F(DrawingTest, ABrokenShaderIsReportedOnceAndTheRestIsDrawn) {
  AddAsset("Broken.frag", "void main() { nonsense; }");
  Spawn(R"({"SpriteRenderer": {"size": 2, "material": {"shader": "Broken"}}})");
  Spawn(R"({"SpriteRenderer": {"size": 4, "color": "#00ff00"}})");
  // A picture is taken here and again for the pixel below, yet the log may hold one error only.
  Capture();
  EXPECT_TRUE(LooksLike(At(0, 0), "#00ff00"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Broken")));
}

TEST_F(DrawingTest, EveryShaderCompilesWithAndWithoutSkinning) {
  int count = 0;
  for (const std::string& path : Resources::List("")) {
    if (!Resources::FindFile(path, ".frag")) continue;
    const auto shader = Resources::Load<Shader>(path);
    // Both variants have to build, the plain one and the one for skinned meshes.
    EXPECT_TRUE(shader->Use(false) != nullptr && shader->Use(true) != nullptr) << path;
    ++count;
  }
  // Keeps the test from passing on an empty or misread listing.
  EXPECT_GE(count, 3);
}

TEST_F(DrawingTest, VisibilityIsReportedWhenItChanges) {
  const auto sprite = Spawn(R"({"position": [6.5, 0, 0], "SpriteRenderer": {"size": 2}})");
  std::vector<bool> changes;
  // The watch lasts as long as this object. It is declared after the list it writes to, so it ends
  // first.
  const ScopedDisposable watch = sprite->GetComponent<Renderer>()->WatchVisibility(
      [&](bool visible) { changes.push_back(visible); });
  Step(2);
  // The sprite spans x from 5.5 to 7.5, outside the view that ends at 5. Being hidden from the
  // start is not a change.
  EXPECT_TRUE(changes.empty());
  // The view now reaches x = 6 and takes in the sprite's left part.
  camera->GetTransform().SetPosition({1, 0, -10});
  Step(2);
  // Destroying a visible object counts as its becoming hidden, which gives the final false.
  Destroy(sprite);
  Step(2);
  EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(DrawingTest, ParticlesFlyStopAndStartAgainWithTheirObject) {
  const auto effect = Spawn(R"({"ParticleSystem": {"burst": 2, "rate": 4, "duration": 0.5,
    "spread": 0, "speed": 3, "lifetime": 2, "startSize": 1, "color": "#ffff00", "fadeOut": 0,
    "worldSpace": true}})");
  const auto particles = effect->GetComponent<ParticleSystem>();
  effect->GetTransform().SetPosition({2, 0, 0});
  EXPECT_FALSE(particles->IsStopped());
  StepSeconds(1);
  effect->GetTransform().SetPosition({-2, 0, 0});
  // The burst gives 2 and the rate another 4 * 0.5 = 2; nothing is emitted after the duration.
  EXPECT_EQ(particles->ParticleCount(), 4);
  // The burst has risen 3 units in a second. It stays above x = 2 because particles in world space
  // do not follow the object that has just moved to -2.
  EXPECT_TRUE(LooksLike(At(2, 2.9F), "#ffff00"));
  EXPECT_TRUE(LooksLike(At(2, 0), "#000000"));

  StepSeconds(1.3F);
  // At 2.3 seconds the youngest particles, emitted near 0.5 and living for 2 seconds, are still
  // there. By 2.6 they are gone, and only then does the system count as stopped.
  EXPECT_FALSE(particles->IsStopped());
  StepSeconds(0.3F);
  EXPECT_TRUE(particles->IsStopped());

  effect->SetActive(false);
  effect->SetActive(true);
  // Set before the step that emits the new burst, so it applies to those particles.
  particles->SetStartSizeMultiplier(4);
  Step();
  EXPECT_EQ(particles->ParticleCount(), 2);
  // 0.8 from the centre, which a particle 4 wide covers and one of the usual width 1 does not.
  EXPECT_TRUE(LooksLike(At(-2.8F, 0), "#ffff00"));
}

TEST_F(DrawingTest, ASkeletonBendsItsTintedSkinAndLoops) {
  Spawn(R"({"SkeletonAnimation": {"color": "#ff00ff", "randomStart": false, "skeleton": {
    "duration": 2, "skins": [{"sprite": "Post", "bones": ["Root", "Tip"]}],
    "bones": [{"name": "Root", "position": [0, 2]},
              {"name": "Tip", "parent": "Root", "position": [0, -4], "move": [[0, 0], [3, 0]]}]}}})");
  // Half of the duration brings the tip to its second key, 3 units to the right. The post now
  // slants from (0, 2) to (3, -2), and its white is tinted by the colour.
  StepSeconds(1);
  EXPECT_TRUE(LooksLike(At(0.1F, 1.8F), "#ff00ff"));
  EXPECT_TRUE(LooksLike(At(2.9F, -1.8F), "#ff00ff"));
  EXPECT_TRUE(LooksLike(At(0, -1.8F), "#000000"));
  // After the full 2 seconds the tip is back at its first key, so the post hangs straight again.
  StepSeconds(1);
  EXPECT_TRUE(LooksLike(At(0, -1.8F), "#ff00ff"));

  // A parent that names no bone is an error at loading.
  EXPECT_THROW(Spawn(R"({"SkeletonAnimation": {"skeleton": {"bones": [{"parent": "None"}]}}})"),
               AssetError);
}

TEST_F(DrawingTest, TextStandsInTheWorldAtItsSize) {
  Spawn(R"({"position": [1, 2, 0], "scale": 4,
            "TextMesh": {"text": "H", "fontSize": 0.5, "color": "#00ff00"}})");
  const Rect letter = Extent({0, 1, 0});
  // One unit is 20 pixels from the middle, so the position (1, 2) is pixel (120, 140).
  EXPECT_TRUE(Near(letter.Center(), {120, 140}, 4));
  // The font size 0.5 scaled by 4 is 2 units or 40 pixels; the capital letter takes about two
  // thirds of that.
  EXPECT_NEAR(letter.height, 27, 3);
}

TEST_F(DrawingTest, DebugLinesAndLabelsLastForOneFrame) {
  DebugDraw::WireBox({0, -2, 0}, {4, 2, 0.01F}, {1, 0, 1});
  DebugDraw::Ray({4, 0, 0}, -kForward, {0, 1, 0});
  DebugDraw::Label({10, 10, 180, 100}, "FPS:30\n帧缓存", {.fontSize = 30, .background = {0, 0, 1}});
  Screenshot("debug-draw");
  // The box is 4 by 2 units, 80 by 40 pixels, plus the width of its lines.
  EXPECT_TRUE(Near(Extent({1, 0, 1}).Size(), {81, 41}, 1.5F));
  EXPECT_TRUE(LooksLike(At(0, -2), "#000000"));
  // This ray points straight at the camera and must still show as a dot.
  EXPECT_TRUE(LooksLike(At(4, 0), "#00ff00"));
  const Rect plate = Extent({0, 0, 1});
  // The label's y counts from the top of the window while pixels count from the bottom: 10 rows
  // down leaves 189 as the highest one.
  EXPECT_TRUE(Near(Vector2(plate.x, plate.Max().y), {10, 189}, 1));
  EXPECT_TRUE(plate.Contains(Extent(kWhite).Center()));

  // Several pictures were taken without losing the drawings; it is the step that clears them.
  Step();
  EXPECT_EQ(Extent({1, 0, 1}), Rect());
  EXPECT_EQ(Extent(kWhite), Rect());
}

}  // namespace
}  // namespace Engine
