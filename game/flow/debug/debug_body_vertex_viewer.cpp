/*
 * Casts a ray from the held pointer into the scene and looks up the mesh vertex nearest to the
 * hit, and the one nearest to the hit's mirror image. `Inspect` serves both: it searches in the
 * renderer's space, marks the vertex in the world and gives its text. The late update draws the
 * first of the two texts, which `OnUpdate` has left in `outputVert`.
 */
#include "game/flow/debug/debug_body_vertex_viewer.h"

#include <fmt/core.h>

#include "engine/input/input.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/scene/transform.h"
#include "engine/text/debug_text.h"
#include "game/body/skin/model_util.h"

namespace Ovanta::GameDebug {

namespace ModelUtil = Body::ModelUtil;

void DebugBodyVertexViewer::Describe(TypeBuilder<DebugBodyVertexViewer>& type) {
  type.Base<Component>().Field("meshRenderer", &DebugBodyVertexViewer::meshRenderer);
}

Vector3 DebugBodyVertexViewer::W2L(Vector3 world) const {
  return meshRenderer->GetTransform().InverseTransformPoint(world);
}

Vector3 DebugBodyVertexViewer::L2W(Vector3 local) const {
  return meshRenderer->GetTransform().TransformPoint(local);
}

void DebugBodyVertexViewer::OnStart() {
  const Vector3 origin = meshRenderer->GetTransform().Position();
  for (const Vector3& vertex : meshRenderer->SharedMesh()->Data().vertices) {
    // The size is read before the element is added, so each `vertIndex` equals its place in the
    // list and in the mesh.
    vertices.push_back({static_cast<int>(vertices.size()), origin + vertex});
  }
}

void DebugBodyVertexViewer::OnUpdate() {
  // Without a press or a hit the texts stay as they are, so the label keeps showing the last
  // vertex found.
  if (!Input::Instance().IsMouseHeld()) return;
  const Ray ray = Camera::Main()->ScreenPointToRay(Input::Instance().MousePosition());
  const std::optional<RaycastHit> hit = Physics::Raycast(ray);
  if (!hit) return;

  DebugDraw::Line(ray.origin, hit->point, {1, 0, 1, 1});
  const Transform& skin = meshRenderer->GetTransform();
  outputVert = Inspect(hit->point);
  outMirrorVert = Inspect(ModelUtil::MirrorPointOnPlane(hit->point, skin.Position(), skin.Right()));
  hitPoint = DebugText(W2L(hit->point));
}

std::string DebugBodyVertexViewer::Inspect(Vector3 world) const {
  const MeshData& mesh = meshRenderer->SharedMesh()->Data();
  // The mesh holds its vertices in the renderer's space, so the point is brought there for the
  // search, and the vertex is taken back to the world for drawing.
  const int index = ModelUtil::FindNearestVertex(mesh, W2L(world));
  const Vector3 vertex = mesh.vertices.at(index);
  DebugDraw::Ray(L2W(vertex), -kForward, {0, 1, 0, 1});
  return fmt::format("{} : {}", index, DebugText(vertex));
}

void DebugBodyVertexViewer::OnLateUpdate() { DebugDraw::Label({0, 0, 100, 100}, outputVert); }

}  // namespace Ovanta::GameDebug
