/*
 * Builds bodies from short lists of parts and measures where those parts end up. Robot turns a
 * list into metadata, which BuildForPlay turns into a body. Shown collects that body's parts,
 * Places reads their positions, and WidestGap compares these with the baked skin.
 */
#include "tests/game/body/body_fixture.h"

#include "engine/physics/intersection.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/body/robot/robot_body_generator.h"
#include "game/core/config/client_config.h"

namespace Ovanta::Body {
namespace {

// A ray starts one unit out along the normal and runs back through the point, so a point 0.3 above
// the face gives a depth of 1.3 and one 0.3 behind it 0.7; both come out as 0.3. When the ray
// misses the triangle, the edges decide.
float DistanceToTriangle(Vector3 point, const std::array<Vector3, 3>& corners) {
  const auto& [a, b, c] = corners;
  const Vector3 normal = glm::normalize(glm::cross(b - a, c - a));
  if (const auto depth = IntersectTriangle(point + normal, -normal, corners)) {
    return std::abs(*depth - 1);
  }
  const auto toEdge = [point](Vector3 from, Vector3 to) {
    const float along = glm::dot(point - from, to - from) / glm::dot(to - from, to - from);
    return glm::distance(point, Lerp(from, to, along));
  };
  return std::min({toEdge(a, b), toEdge(b, c), toEdge(c, a)});
}

}  // namespace

BodyTest::BodyTest() {
  // The placement tests read the 160 back from the toasts, and expect no toast for a part listed
  // without a price.
  const auto numbers = std::make_shared<Config::GameConfig>(Config::GameConfig::FromJson(
      R"({"attaches": {"attaches": [{"name": "qi", "price": 160}, {"name": "zui1"}]}})"));
  Game::Config()->ImportConfigs({{GameMode::Survival, numbers}});
}

std::shared_ptr<Metadata::BodyMetadata> BodyTest::Robot(
    const std::vector<std::pair<std::string, float>>& parts, std::vector<float> shape, int seed) {
  Metadata::RobotBodyStructure structure{.bodyBlendShape = {std::move(shape)}, .seed = seed};
  for (const auto& [type, angle] : parts) {
    // The size is read before the part is added, so the first id is 1.
    structure.attaches.push_back({static_cast<int>(structure.attaches.size()) + 1, type, angle});
  }
  return RobotBodyGenerator().Generate(structure);
}

Ref<BodyController> BodyTest::BuildForPlay(const Metadata::BodyMetadata& data) {
  const auto body = BodyController::CreateGameRuntimeBody(GameMode::Survival);
  body->RebuildBody(data, BodyType::GamePlayRuntime);
  return body;
}

std::vector<Ref<AttachEntry>> BodyTest::Shown(const BodyController& body) {
  return body.GetSceneObject().GetComponentsInChildren<AttachEntry>();
}

std::vector<Vector3> BodyTest::Places(const BodyController& body) {
  std::vector<Vector3> places;
  for (const auto& entry : Shown(body)) places.push_back(entry->GetTransform().LocalPosition());
  return places;
}

float BodyTest::WidestGap(const BodyController& body) {
  const MeshData skin = body.meshRenderer->BakeMesh();
  const auto corner = [&](std::size_t i) { return skin.vertices[skin.triangles[i]]; };
  float widest = 0;
  for (const Vector3& place : Places(body)) {
    // Starts at the largest float so that the first triangle replaces it; a body without parts
    // skips this loop and yields 0.
    float gap = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < skin.triangles.size(); i += 3) {
      gap = std::min(gap, DistanceToTriangle(place, {corner(i), corner(i + 1), corner(i + 2)}));
    }
    widest = std::max(widest, gap);
  }
  return widest;
}

}  // namespace Ovanta::Body
