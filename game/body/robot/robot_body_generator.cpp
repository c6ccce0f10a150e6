/*
 * Builds a robot's description by drawing its looks from a seeded random stream, then shaping a
 * hidden body and casting rays at it to find where each part sits. Generate wakes the body, resets
 * and shapes it, bakes it, places the parts and puts it back to sleep. For each part, Place moves
 * the one shared cursor to the point found and binds that pose to the mesh. Looks and parts draw
 * from the same stream, so the order of the draws is part of the result.
 */
#include "game/body/robot/robot_body_generator.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/body/body_controller.h"
#include "game/body/skin/model_util.h"
#include "game/body/skin/virtual_vertex.h"
#include "game/core/config/look_data_sets.h"
#include "game/core/text/builtin_nickname.h"
#include "toolkit/assets/asset.h"

namespace Ovanta::Body {
namespace {

namespace Assets = AssetManagement::Asset;

/// Where its rays meet no other body.
constexpr Vector3 kHideout{0, 0, -10000};
/// How far from the body's centre they start.
constexpr float kReach = 5;

// In degrees: 0 gives up, the head's end, 180 gives down, the tail's, and 90 gives -x.
Vector3 DirectionAt(float angle) { return AngleAxis(angle, kForward) * kUp; }
// A part at either end sits on the body's midline, where it needs no mirrored twin.
bool IsAtAnEnd(float angle) { return Approximately(angle, 0) || Approximately(angle, 180); }

/// Never the last entry: other clients draw in the same way.
template <class T>
const T& Draw(const std::vector<T>& entries, SeededRandom& random) {
  // The upper bound is left out: five entries give a bound of 4, so the index runs from 0 to 3.
  return entries[random.Next(0, static_cast<int>(entries.size()) - 1)];
}

}  // namespace

RobotBodyGenerator::RobotBodyGenerator()
    : _body(Assets::Instantiate<BodyController>(BodyController::kEditorTemplate)) {
  _body->GetSceneObject().SetName("RobotBodyGenerator");
  _body->SetPosition(kHideout);
  _body->Initialize({}, BodyType::BiologyEditor);
  _body->SetScale(Vector3(1));
  // A child of the body, so it moves with it and is destroyed with it.
  _cursor = SceneObject::Create("Cursor", _body->GetTransform())->GetTransform();
  _body->GetSceneObject().SetActive(false);
}

RobotBodyGenerator::~RobotBodyGenerator() {
  if (_body) Destroy(_body->GetSceneObject());
}

// The exchange empties the reference, so a second call does nothing and the destructor then leaves
// the recovered body alone. Generate needs the body, so it must not follow this.
void RobotBodyGenerator::Dispose() {
  if (const auto body = std::exchange(_body, {})) body->Recovery();
}

std::shared_ptr<Metadata::BodyMetadata> RobotBodyGenerator::Generate(
    Metadata::RobotBodyStructure& structure) {
  SeededRandom random(structure.seed);
  auto data = std::make_shared<Metadata::BodyMetadata>();
  // Taken from the seed itself and not from the stream, so it uses up no draw.
  data->name = Util::BuiltinNickname::Random(structure.seed);
  data->blendShapeWeights = structure.bodyBlendShape.points;
  data->colorId = Draw(Assets::Load<Config::ColorDataSet>()->colors, random).colorId;
  data->patternId = Draw(Assets::Load<Config::PatternDataSet>()->patterns, random).id;
  data->sizeGear = structure.size;

  _body->GetSceneObject().SetActive(true);
  // Nothing of the last robot may show in one that lists fewer weights.
  _body->SetDefault();
  _body->SetBlendShapeWeights(data->blendShapeWeights);
  // Must come after the weights and before the parts, which are placed on the shape as baked.
  _body->BakeMesh();
  // In the listed order, since an eye or a side part that misses takes further draws and so shifts
  // those of the parts after it.
  for (int i = 0; i < std::ssize(structure.attaches); ++i) {
    data->attacheMetas.push_back(Place(structure.attaches[i], i, random));
  }
  _body->GetSceneObject().SetActive(false);
  return data;
}

Metadata::AttachMetadata RobotBodyGenerator::Place(Metadata::RobotBodyAttach& attach, int index,
                                                   SeededRandom& random) const {
  Metadata::AttachMetadata metadata;
  std::optional<RaycastHit> hit;
  // The number is drawn even if the ray then misses, and the eye falls back to its angle like
  // other parts.
  if (attach.type == "eye") hit = FindEyePosition(random.NextDouble());
  if (!hit) {
    // Read before FindByAngle, which may shift the angle, so the listed angle decides on a twin.
    // An eye found above the spine skips this and keeps the default.
    metadata.isMirrorAttachExist = !IsAtAnEnd(attach.bodyAngle);
    hit = FindByAngle(attach, index, random);
  }
  SetCursor(*hit);

  metadata.hash = attach.id;
  metadata.scale = Vector3(1);
  metadata.attachType = attach.type;
  // Read after the search, so it holds the angle that a side part ended up with.
  metadata.bodyAngle = attach.bodyAngle;
  metadata.virtualVertexMeta =
      ToMetadata(VirtualVertex::Create(*_body->meshRenderer, *_cursor), *_body->boneRoot);
  return metadata;
}

std::optional<RaycastHit> RobotBodyGenerator::FindEyePosition(double along) const {
  // From a point above the spine, between the head and the tail.
  constexpr float kLift = 0.3F;
  const Vector3 centre = _body->Position();
  const Vector3 above = centre - kForward * kReach;
  // With `along` at 0 the start is about 3.5 towards the head and 1.5 above the centre; at 1 it is
  // as far towards the tail. The body lies so far from the world's origin that these slerps run
  // almost straight.
  const Vector3 origin =
      Slerp(Slerp(centre + kUp * kReach, above, kLift), Slerp(centre - kUp * kReach, above, kLift),
            static_cast<float>(along));
  std::optional<RaycastHit> hit = ModelUtil::RayCastBody({origin, centre - origin});
  // The eye faces straight out along the view, however the skin slopes there.
  if (hit) hit->normal = -kForward;
  return hit;
}

// Gives a place in every case: when the rays miss, the vertex that lies best in that direction.
RaycastHit RobotBodyGenerator::FindByAngle(Metadata::RobotBodyAttach& attach, int index,
                                           SeededRandom& random) const {
  constexpr int kAttempts = 10;
  constexpr double kScatter = 10;
  const auto warn = [&](std::string_view miss) {
    Log::Warning("{}, {}, index:{}, angle:{}", miss, attach.type, index, attach.bodyAngle);
  };
  if (Approximately(attach.bodyAngle, 0)) {
    if (const auto hit = FindAttachPositionHead()) return *hit;
    warn("未在头部找到合适的配件位置");
  } else if (Approximately(attach.bodyAngle, 180)) {
    if (const auto hit = FindAttachPositionTail()) return *hit;
    warn("未在尾部找到合适的配件位置");
  } else {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      if (const auto hit = FindAttachPositionAside(attach.bodyAngle)) return *hit;
      warn("未找到合适的配件位置");
      // Moves up to 5 degrees either way, from the last angle tried and not from the first: at 90,
      // a draw of 0.8 gives 93. The tenth miss shifts it too, and the fallback below uses that
      // angle.
      attach.bodyAngle += static_cast<float>((random.NextDouble() - 0.5) * kScatter);
    }
  }
  return NearestVertexTowards(attach.bodyAngle);
}

std::optional<RaycastHit> RobotBodyGenerator::FindEnd(Vector3 outward) const {
  auto hit = ModelUtil::RayCastBody({_body->Position() + outward * kReach, -outward});
  // The surface's own normal is replaced, so that a part at the end points straight along the
  // spine.
  if (hit) hit->normal = outward;
  return hit;
}

// Keeps the normal of the surface that it hits, unlike FindEnd, so a side part stands square to
// the flank.
std::optional<RaycastHit> RobotBodyGenerator::FindAttachPositionAside(float angle) const {
  const Vector3 outward = DirectionAt(angle);
  return ModelUtil::RayCastBody({_body->Position() + outward * kReach, -outward});
}

RaycastHit RobotBodyGenerator::NearestVertexTowards(float angle) const {
  const Vector3 outward = DirectionAt(angle);
  // Compares directions only, by the cosine of the angle to `outward`, so a vertex's distance from
  // the centre does not count.
  const Vector3 vertex = std::ranges::max(_body->MeshCache()->Data().vertices, {}, [&](Vector3 at) {
    return glm::dot(Normalized(at), outward);
  });
  return {.point = _body->meshRenderer->GetTransform().TransformPoint(vertex), .normal = outward};
}

void RobotBodyGenerator::SetCursor(const RaycastHit& hit) const {
  TransformInfo{hit.point, hit.normal, Vector3(1)}.SetTo(*_cursor);
}

}  // namespace Ovanta::Body
