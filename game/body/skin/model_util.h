/// The geometry of putting parts on a body: rays, nearest vertices and mirror images.
#pragma once

#include <optional>
#include <string_view>

#include "engine/physics/collider.h"
#include "game/prelude.h"

namespace Engine {
class Camera;
struct MeshData;
}  // namespace Engine

namespace Ovanta::Body::ModelUtil {

inline constexpr std::string_view kBodyTag = "Body";

/// The nearest hit on a collider with that tag.
std::optional<RaycastHit> RayCastBody(const Ray& ray, std::string_view colliderTag = kBodyTag);
/// How much smaller than its own size the body is drawn: the editor fits a large creature into its
/// room. Distances that mean something on the body are multiplied by it.
float DrawnScale(const Transform& bodyTransform);
/// Whether the side detector aims at that point across the spine, from beside the centre, and not
/// along it towards an end.
bool AimsAcrossTheSpine(Vector3 worldPoint, const Transform& bodyTransform);
/// The body's outline in the direction of a point.
std::optional<RaycastHit> FindAttachPointAside(Vector3 worldPoint, const Transform& bodyTransform);
/// The body's back, where the camera sees it at a point.
std::optional<RaycastHit> FindAttachPointTop(Vector3 worldPoint, const Transform& bodyTransform);

int TriangleToFirstVertex(const MeshData& mesh, int triangleIndex);
/// The first of those equally near; -1 when there is none.
int FindNearestVertex(const MeshData& mesh, Vector3 source);

Vector3 MirrorPointOnPlane(Vector3 worldPoint, Vector3 planePos, Vector3 planeNormal);
/// Half a turn about a line.
Vector3 MirrorPointOnAxis(Vector3 worldPoint, Vector3 axisPoint, Vector3 axisDir);

/// The sign of the y of `lhs` x `rhs`: 1 when `rhs` lies to the right of a `lhs` along +z.
int GetSideDirectional(Vector3 lhs, Vector3 rhs);
/// The side on which `rhs` lies, seen along the forward axis of `lhs`.
int GetSideDirectional(const Transform& lhs, const Transform& rhs);

/// The point as far from the camera as `planePosition` is.
Vector3 ScreenToWorldPoint(const Camera& camera, Vector3 planePosition, Vector2 screenPosition);

}  // namespace Ovanta::Body::ModelUtil
