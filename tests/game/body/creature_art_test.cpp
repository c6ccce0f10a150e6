/*
 * Puts creatures together from the bare models and checks their shape, motion and look. Build
 * takes a design, a colour and a pattern by number; Shape bakes the weighted skin into a collider,
 * and Fit casts rays at that collider to seat the parts. The look tests then compare rendered
 * pictures by their share of changed pixels. Each such picture needs the creature alone in front
 * of the camera, so a creature is destroyed before the next is made.
 */
#include <sstream>

#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "engine/core/random.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/body/looks/colorable_material.h"
#include "game/core/config/look_data_sets.h"
#include "game/game_types.h"
#include "tests/support/window_test.h"

namespace Ovanta::Body {
namespace {

struct Fitting {
  std::string part;
  float angle = 0;  ///< From the head; all but 0 and 180 make a pair.
};

// The weights go to the skin's blend shapes by index; a shorter list leaves the remaining shapes
// as the model has them.
struct Design {
  std::vector<float> weights;
  std::vector<Fitting> fittings;
};

// The first design comes to six parts: one mouth, two eyes at 19 and -19, two fins at 95 and -95,
// and a single fin at 180.
const std::vector<Design> kDesigns{
    {{}, {{"zui2", 0}, {"eye", 19}, {"qi", 95}, {"qi", 180}}},
    {{40, 20}, {{"zui1", 0}, {"eye2", 21}, {"chujiao", 60}, {"chujiao", 160}}},
    {{0, 30, 80, 60, 10}, {{"ci", 0}, {"eye3", 0}, {"qi", 70}, {"penzui", 140}, {"penzui", 180}}},
    {{100, 30, 0, 0, 20, 100}, {{"zui2", 0}, {"eye3", 34}, {"ci", 90}, {"chujiao", 180}}},
    {{100, 100, 100, 100, 100, 100}, {{"zui1", 0}, {"eye2", 26}, {"qi", 110}, {"penzui", 165}}},
};

/// The bare models, put together without any of the game's logic.
class CreatureArtTest : public Testing::WindowTest {
 protected:
  CreatureArtTest() {
    RegisterGameTypes();
    colors = Resources::Load<Config::ColorDataSet>("Configs/ColorConfig")->colors;
    patterns = Resources::Load<Config::PatternDataSet>("Configs/PatternConfig")->patterns;
  }

  static Ref<SceneObject> Model(const std::string& path) {
    return Instantiate(*Resources::Load<SceneObject>(path));
  }

  // The weights must be set before the bake, because the collider gets a mesh of its own, frozen
  // at that moment. Later animation moves the skin and not the collider.
  static Ref<MeshCollider> Shape(const SceneObject& body, const std::vector<float>& weights) {
    const auto skin = body.GetComponentInChildren<SkinnedMeshRenderer>();
    for (int i = 0; i < std::ssize(weights); ++i) skin->SetBlendShapeWeight(i, weights[i]);
    const auto collider = skin->GetSceneObject().AddComponent<MeshCollider>();
    collider->mesh = std::make_shared<Mesh>(skin->BakeMesh());
    return collider;
  }

  // Eyes are seated from the front: their ray starts 1.75 out from the centre, is drawn back by 5
  // and runs forward. Other parts are aimed from 5 out straight at the centre, so they land on the
  // outline.
  static void Fit(const std::string& name, float angle, Collider& skin, const ColorScheme& color) {
    const Vector3 outward = AngleAxis(angle, kForward) * kUp;
    const bool onTop = name.starts_with("eye");
    const Ray ray =
        onTop ? Ray(outward * 1.75F - kForward * 5.0F, kForward) : Ray(outward * 5.0F, -outward);
    // A ray that misses the body has no value, and the test fails here instead of seating a part
    // at a made-up point.
    const RaycastHit hit = skin.Raycast(ray).value();
    const auto part = Model("BodyAttaches/Models/" + name);
    part->GetComponent<ColorableMaterial>()->SetColor(color);
    Transform& transform = part->GetTransform();
    transform.SetPosition(hit.point);
    // Parts on the flanks stand along the surface normal. At 0 and 180 the angle itself gives the
    // turn, and eyes keep the rotation of their model.
    if (!onTop && std::fmod(angle, 180.0F) != 0) {
      transform.SetRotation(LookRotation(kForward, hit.normal));
    } else if (!onTop) {
      transform.SetRotation(AngleAxis(angle, kForward));
    }
    const float y = hit.point.y;
    // The part hangs on the bone for its height, so that it moves with that stretch of the body.
    // The limits belong to the lower bone: a hit at exactly 1 goes to the belly, and one at
    // exactly -2 to the tail.
    transform.SetParent(skin.GetTransform().Parent()->Find(y > 1    ? "Bones/Chest/Head"
                                                           : y > -1 ? "Bones/Chest/Belly"
                                                           : y > -2
                                                               ? "Bones/Chest/Belly/Hip"
                                                               : "Bones/Chest/Belly/Hip/Tail"));
  }

  Ref<SceneObject> Build(std::size_t number) {
    const Design& design = kDesigns[number % kDesigns.size()];
    const ColorScheme& color = colors[number % colors.size()];
    const auto body = Model("Body/Models/Body");
    const auto dye = body->AddComponent<ColorableMaterial>();
    dye->SetColor(color);
    // The added quotient shifts the patterns by one after each full round. With five patterns,
    // creature 5 gets pattern (5 + 1) % 5 = 1; a plain remainder would repeat the pairing of
    // creature 0, since there are five designs too.
    dye->SetPattern(patterns[(number + number / patterns.size()) % patterns.size()]);
    // The collider has to exist before any part is fitted, as Fit aims at it.
    const auto skin = Shape(*body, design.weights);
    for (const auto& [part, angle] : design.fittings) {
      Fit(part, angle, *skin, color);
      if (std::fmod(angle, 180.0F) != 0) Fit(part, -angle, *skin, color);
    }
    return body;
  }

  static void SetEverywhere(const SceneObject& creature, const std::string& name, float value = 1) {
    for (const auto& animator : creature.GetComponentsInChildren<Animator>()) {
      // Animators that lack the parameter are passed over, so one call can serve a body and its
      // parts, whose parameters differ.
      if (std::ranges::count(animator->Parameters(), name, &AnimatorParameter::name) > 0) {
        animator->SetFloat(name, value);
      }
    }
  }

  /// The share of the pixels that a player would see as changed.
  static float Difference(const Bitmap& a, const Bitmap& b) {
    float changed = 0;
    for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
      const Color step = a.Pixels()[i].ToColor() - b.Pixels()[i].ToColor();
      // The length is taken over all three channels, and alpha is ignored: a step of 0.05 in each
      // channel gives about 0.087 and counts, while 0.05 in one channel alone does not. Both
      // pictures must have the same size, since they are read by one index.
      if (glm::length(Vector3(step.r, step.g, step.b)) > 0.08F) ++changed;
    }
    return changed / static_cast<float>(a.Pixels().size());
  }

  std::vector<ColorScheme> colors;
  std::vector<PatternScheme> patterns;
  Ref<Camera> camera = Spawn(R"({"position": [0, 0, -10],
      "Camera": {"orthographicSize": 5.6, "background": "#0c6496"}})")
                           ->GetComponent<Camera>();
};

TEST_F(CreatureArtTest, TheBodyKeepsTheSizesAndVertexNumbersThatStoredCreaturesRelyOn) {
  const auto body = Model("Body/Models/Body");
  const auto skin = Shape(*body, std::vector<float>(6, 100));
  // Stored parts refer to the skin by vertex index, so a model with another number of vertices
  // would not fit them.
  EXPECT_EQ(skin->mesh->Data().vertices.size(), 544);
  const Vector3 size = skin->mesh->GetBounds().Size();
  EXPECT_NEAR(size.y, 6, 1e-3F);
  EXPECT_LT(size.x, 6);
  EXPECT_LT(size.z, 2);
  // Robots aim along the seams, and at both poles.
  for (int degrees = 0; degrees < 360; degrees += 5) {
    const Vector3 outward = AngleAxis(static_cast<float>(degrees), kForward) * kUp;
    const auto hit = skin->Raycast(Ray(outward * 5.0F, -outward));
    // The rays start 5 from the centre, so a distance below 4 means that the surface lies more
    // than 1 out in every direction tried.
    EXPECT_TRUE(hit && hit->distance < 4) << degrees;
  }
}

TEST_F(CreatureArtTest, TheBodyStaysOnItsColliderInTheEditor) {
  const auto body = Model("Body/Models/Body");
  const auto skin = Shape(*body, {50, 0, 100});
  SetEverywhere(*body, "inEditor");
  StepSeconds(30);
  // The collider holds the skin as baked before the first step. The comparison is exact, so even a
  // slight idle motion in the editor state would fail it.
  EXPECT_TRUE(skin->GetComponent<SkinnedMeshRenderer>()->BakeMesh().vertices ==
              skin->mesh->Data().vertices);
}

TEST_F(CreatureArtTest, EveryColourAndPatternChangesTheLook) {
  constexpr Vector2Int kCell{300, 360};
  Bitmap sheet(kCell * Vector2Int(5, 3));
  for (int i = 0; i < std::ssize(colors); ++i) {
    const auto creature = Build(i);
    Step(12);
    const Bitmap picture = camera->Render(kCell);
    // Creature 7 goes to column 2, row 1. The sheet has 15 cells, so it holds at most fifteen
    // colours.
    sheet.Paste(picture, kCell * Vector2Int(i % 5, 2 - i / 5));

    const auto dye = creature->GetComponent<ColorableMaterial>();
    const PatternScheme pattern = dye->Pattern();
    // A creature that already wears the first pattern gets the last one, so that the two pictures
    // differ in pattern. No frame is stepped between them, which keeps motion out of the
    // difference.
    dye->SetPattern(pattern == patterns.front() ? patterns.back() : patterns.front());
    EXPECT_GT(Difference(picture, camera->Render(kCell)), 0.005F) << pattern.id;
    // The pattern is put back first, so that the second comparison measures the colour alone.
    dye->SetPattern(pattern);
    dye->SetColor(colors[(i + 1) % colors.size()]);
    EXPECT_GT(Difference(picture, camera->Render(kCell)), 0.05F) << colors[i].colorId;
    DestroyImmediate(creature);
  }
  Testing::SaveScreenshot(sheet, "creature-looks");
}

TEST_F(CreatureArtTest, EveryModelAnswersTheParametersThatTheGameSets) {
  const std::string mouth = "attack outfit hurt-f dead";
  const std::string eye = "flash direction glance attack-coord hurt-l dead";
  const std::string leg = "speed attack-coord hurt-r dead";
  const std::string parts = "BodyAttaches/Models/";
  for (const auto& [model, parameters] : std::vector<std::pair<std::string, std::string>>{
           {"Body/Models/Body", "speed direction eat hurt-f hurt-l hurt-r frolic dead"},
           {"Body/Models/Placeholder", "direction"},
           {parts + "zui1", mouth},
           {parts + "zui2", mouth},
           {parts + "ci", mouth},
           {parts + "eye", eye},
           {parts + "eye2", eye},
           {parts + "eye3", eye},
           {parts + "chujiao", leg},
           {parts + "qi", leg},
           {parts + "penzui", leg}}) {
    const auto pictureAfter = [&](const std::string& parameter) {
      // The same seed, a fresh model and the same number of frames make two pictures comparable:
      // what differs between them comes from the parameter.
      Random::Seed(1);
      const auto object = Model(model);
      Step(12);
      SetEverywhere(*object, parameter);
      Step(5);
      const Bitmap picture = camera->Render({160, 160});
      DestroyImmediate(object);
      return picture;
    };
    camera->orthographicSize = model.starts_with(parts) ? 2 : 4;
    const Bitmap undisturbed = pictureAfter("");
    std::istringstream names(parameters);
    for (std::string name; names >> name;) {
      // Of the 25600 pixels, 0.004 is 102.4, so at least 103 must change.
      EXPECT_GT(Difference(undisturbed, pictureAfter(name)), 0.004F) << model << " " << name;
    }
  }
}

}  // namespace
}  // namespace Ovanta::Body
