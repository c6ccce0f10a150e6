/*
 * Gives a part its pose, either from a point bound to the skin or as the mirror image of another
 * part. The bound copy begins as an image: its first update mirrors the original and binds the
 * result, and later ones take only the scale from the original.
 */
#include "game/body/placement/following_contactors.h"

#include "engine/render/skinned_mesh_renderer.h"
#include "game/body/attach/attach_entry.h"
#include "game/body/body_controller.h"
#include "game/body/placement/dynamic_body_contactor.h"
#include "game/body/skin/model_util.h"

namespace Ovanta::Body {

TransformInfo StaticBodyContactor::UpdateTransform() {
  TransformInfo pose = _vertex.CalculateTransform();
  pose.scale = _scale;
  return pose;
}

TransformInfo MirrorContactor::CalculateSideAttachMirrorTransform(const TransformInfo& origin,
                                                                  Vector3 axisPoint,
                                                                  Vector3 axisDir) {
  return {ModelUtil::MirrorPointOnAxis(origin.position, axisPoint, axisDir),
          ModelUtil::MirrorPointOnAxis(origin.normal, {}, axisDir), origin.scale};
}

TransformInfo MirrorContactor::UpdateTransform() {
  if (part->attachDirection != AttachDirection::Side &&
      part->attachDirection != AttachDirection::Top) {
    throw std::out_of_range("attachDirection");
  }
  const Vector3 right = body->GetTransform().Right();
  // The position is mirrored across the plane through the body: with that at x = 1, an original at
  // -1 gives 3. The normal is a direction, so its plane passes through the origin.
  return {ModelUtil::MirrorPointOnPlane(origin->Position(), body->Position(), right),
          ModelUtil::MirrorPointOnPlane(origin->Up(), {}, right), origin->LocalScale()};
}

TransformInfo StaticMirrorContactor::UpdateTransform() {
  if (_vertex.IsDefault()) {
    // Binding reads where the part stands, so it has to be moved to the image first.
    MirrorContactor::UpdateTransform().SetTo(part->GetTransform());
    _vertex = VirtualVertex::Create(*body->meshRenderer, part->GetTransform());
  }
  TransformInfo pose = _vertex.CalculateTransform();
  pose.scale = origin->LocalScale();
  return pose;
}

void StaticMirrorContactor::Decontact() {
  _vertex = {};
  MirrorContactor::Decontact();
}

int StaticMirrorContactor::FindBindVertex() const {
  const Vector3 position = part->GetTransform().Position();
  const MeshData& mesh = body->meshRenderer->SharedMesh()->Data();
  if (const auto hit = PointDetectorFor(part->attachDirection)(position, body->GetTransform())) {
    return ModelUtil::TriangleToFirstVertex(mesh, hit->triangleIndex);
  }
  const Transform& skin = body->meshRenderer->GetTransform();
  // The search runs in the mesh's own space, so the world position is brought there.
  return ModelUtil::FindNearestVertex(mesh, skin.InverseTransformPoint(position));
}

}  // namespace Ovanta::Body
