/*
 * Geometry helpers for placing parts on a body: rays that find a point on its surface, look-ups in
 * its mesh, mirroring, and turning a screen position into a world one. They keep no state, and the
 * ray finders all go through RayCastBody, which heeds only colliders with the wanted tag.
 */
#include "game/body/skin/model_util.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace Ovanta::Body::ModelUtil {
namespace {

/// Far enough for a ray to start outside the body.
constexpr float kFar = 100;
/// The side detector aims at this stretch of the spine each side of the centre, and not at the
/// centre, so as to meet the flanks squarely.
constexpr float kSpineReach = 0.2F;

}  // namespace

// Colliders with other tags are skipped and do not block the ray. Among those that match, the
// first in RaycastAll's order wins.
std::optional<RaycastHit> RayCastBody(const Ray& ray, std::string_view colliderTag) {
  for (const RaycastHit& hit : Physics::RaycastAll(ray)) {
    if (hit.collider->GetSceneObject().Tag() == colliderTag) return hit;
  }
  return std::nullopt;
}

// The scale of what the body hangs under, without the body's own; 1 when it has no parent. Only x
// is read, so the scale is taken to be even.
float DrawnScale(const Transform& bodyTransform) {
  const Transform* root = bodyTransform.Parent();
  return root != nullptr ? root->LossyScale().x : 1;
}

bool AimsAcrossTheSpine(Vector3 worldPoint, const Transform& bodyTransform) {
  const float along = glm::dot(worldPoint - bodyTransform.Position(), bodyTransform.Up());
  // Under a parent drawn at scale 2, the stretch reaches 0.4 to each side of the centre.
  return std::abs(along) <= kSpineReach * DrawnScale(bodyTransform);
}

std::optional<RaycastHit> FindAttachPointAside(Vector3 worldPoint, const Transform& bodyTransform) {
  const Vector3 centre = bodyTransform.Position();
  // At scale 1, a point 0.1 along the spine is aimed at squarely, while one at 0.5 is aimed at 0.2
  // and so at a slant.
  const Vector3 onSpine = centre + ClampMagnitude(Project(worldPoint - centre, bodyTransform.Up()),
                                                  kSpineReach * DrawnScale(bodyTransform));
  // Not normalized, so the ray starts a hundred times the point's own distance out. The point must
  // lie off the spine to give a direction.
  const Vector3 outward = worldPoint - onSpine;
  return RayCastBody({onSpine + outward * kFar, -outward});
}

std::optional<RaycastHit> FindAttachPointTop(Vector3 worldPoint, const Transform&) {
  return RayCastBody({worldPoint - kForward * kFar, kForward});
}

int TriangleToFirstVertex(const MeshData& mesh, int triangleIndex) {
  // Each triangle takes three entries, so triangle 4 starts at entry 12.
  return mesh.triangles.at(static_cast<std::size_t>(triangleIndex) * 3);
}

// Squared distances give the same order as true ones. `source` must be in the mesh's own space; of
// equal vertices the first wins, and an empty mesh gives -1.
int FindNearestVertex(const MeshData& mesh, Vector3 source) {
  const auto nearest = std::ranges::min_element(mesh.vertices, {}, [source](Vector3 vertex) {
    return glm::dot(vertex - source, vertex - source);
  });
  return mesh.vertices.empty() ? -1 : static_cast<int>(nearest - mesh.vertices.begin());
}

Vector3 MirrorPointOnPlane(Vector3 worldPoint, Vector3 planePos, Vector3 planeNormal) {
  return worldPoint - Project(worldPoint - planePos, planeNormal) * 2.0F;
}

Vector3 MirrorPointOnAxis(Vector3 worldPoint, Vector3 axisPoint, Vector3 axisDir) {
  // A half turn about the axis: about y through the origin, (3, 1, 2) becomes (-3, 1, -2).
  return worldPoint - ProjectOnPlane(worldPoint - axisPoint, axisDir) * 2.0F;
}

int GetSideDirectional(Vector3 lhs, Vector3 rhs) {
  // 1 when `rhs` lies towards +x of an `lhs` along +z, -1 when towards -x, and 0 when they are in
  // line.
  return static_cast<int>(glm::sign(glm::cross(lhs, rhs).y));
}

int GetSideDirectional(const Transform& lhs, const Transform& rhs) {
  return GetSideDirectional(lhs.Forward(), rhs.Position() - lhs.Position());
}

Vector3 ScreenToWorldPoint(const Camera& camera, Vector3 planePosition, Vector2 screenPosition) {
  // Measured along z alone, which suits a camera that looks along that axis.
  const float depth = std::abs(planePosition.z - camera.GetTransform().Position().z);
  return camera.ScreenToWorldPoint({screenPosition, depth});
}

}  // namespace Ovanta::Body::ModelUtil
