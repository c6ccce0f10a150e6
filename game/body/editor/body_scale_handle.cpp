/*
 * Lets zoom input on the selected handle reshape the body, and fits the handles' knobs and
 * colliders to the skin that results. A handle changes the body's weights and raises
 * `onValueChanged`; the group answers by baking the skin and passing it to its handles. The
 * group's `Init` has to run first, as it supplies the body and connects these events.
 */
#include "game/body/editor/body_scale_handle.h"

#include "engine/physics/box_collider.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/body/body_controller.h"
#include "game/body/editor/handle_mesh.h"
#include "game/body/metadata/shape_spreading.h"
#include "game/core/game.h"
#include "game/world/input/input_axis_type.h"
#include "toolkit/ui/input_axes/input_axis_provider.h"

namespace Ovanta::Body {

void BodyScaleHandle::Describe(TypeBuilder<BodyScaleHandle>& type) {
  type.Base<Component>()
      .Field("blendShapeIndex", &BodyScaleHandle::blendShapeIndex)
      .Field("scaleFactor", &BodyScaleHandle::scaleFactor)
      .Field("transferFactor", &BodyScaleHandle::transferFactor)
      .Field("colliderScaleRange", &BodyScaleHandle::colliderScaleRange)
      .Field("defaultColor", &BodyScaleHandle::defaultColor)
      .Field("selectColor", &BodyScaleHandle::selectColor)
      .Field("boxCollider", &BodyScaleHandle::boxCollider)
      .Handler("OnClick", &BodyScaleHandle::OnClick);
}

void BodyScaleHandle::Init(Ref<BodyController> body) {
  _body = std::move(body);
  _mesh = GetSceneObject().GetComponentInChildren<SkinnedMeshRenderer>();
  Paint(defaultColor);
  UpdateBlendShapeValue();
}

void BodyScaleHandle::UpdateBlendShapeValue() {
  UpdateBlendShapeValue(_body->meshRenderer->BakeMesh());
}

void BodyScaleHandle::UpdateBlendShapeValue(const MeshData& bakedBody) {
  const float weight = _body->meshRenderer->GetBlendShapeWeight(blendShapeIndex);
  // The shapes beside this one widen its ring too, so the knobs go by the skin itself, and never
  // sit inside it.
  const float shown = std::max(weight, WeightToReach(HalfWidthOfTheBody(bakedBody)));
  _mesh->SetBlendShapeWeight(0, shown);
  Vector3 size = boxCollider->Size();
  // A body wider than the knobs' full reach gives a weight above full, and `std::lerp` then
  // carries the collider past the end of its range as well.
  size.x = std::lerp(colliderScaleRange.x, colliderScaleRange.y, shown / Metadata::kFullWeight);
  boxCollider->SetSize(size);
}

// Finds the body's half-width at this handle. Vertices go from the skin's space through the world
// into the handle's, where the line is y = 0; depth is ignored, and a body that does not cross the
// line gives 0.
float BodyScaleHandle::HalfWidthOfTheBody(const MeshData& baked) const {
  const SkinnedMeshRenderer& skin = *_body->meshRenderer;
  std::vector<Vector3> points;
  points.reserve(baked.vertices.size());
  for (const Vector3& vertex : baked.vertices) {
    points.push_back(
        GetTransform().InverseTransformPoint(skin.GetTransform().TransformPoint(vertex)));
  }
  // Where the edges of the skin's triangles cross this handle's line.
  float widest = 0;
  for (std::size_t i = 0; i < baked.triangles.size(); i += 3) {
    for (std::size_t edge = 0; edge < 3; ++edge) {
      const Vector3& a = points.at(baked.triangles[i + edge]);
      const Vector3& b = points.at(baked.triangles[i + (edge + 1) % 3]);
      // Only edges with ends on opposite sides pass, so the divisor below is never zero. From (2,
      // -1) to (4, 3) the crossing lies at x = 2 + 2 * -1 / -4 = 2.5.
      if ((a.y < 0) == (b.y < 0)) continue;
      widest = std::max(widest, std::abs(a.x + (b.x - a.x) * a.y / (a.y - b.y)));
    }
  }
  return widest;
}

// With knobs that reach from 1 to 3, a reach of 2 gives half of `kFullWeight`. A reach below 1
// gives a negative weight, which the caller's `std::max` replaces with the shape's own weight if
// that is larger.
float BodyScaleHandle::WeightToReach(float reach) const {
  const auto* knobs = dynamic_cast<const HandleMesh*>(_mesh->SharedMesh().get());
  if (knobs == nullptr) return 0;
  const Vector2 span = knobs->Reach();
  return span.y == span.x ? 0 : (reach - span.x) / (span.y - span.x) * Metadata::kFullWeight;
}

void BodyScaleHandle::SetScale(float delta) {
  std::vector<float> weights = _body->BlendShapeWeights();
  Metadata::SpreadChange(weights, static_cast<int>(weights.size()), blendShapeIndex,
                         scaleFactor * delta, transferFactor);
  _body->SetBlendShapeWeights(weights);
  // The group listens and refits all its handles, since one change can widen the body at other
  // handles too.
  onValueChanged(*this);
}

void BodyScaleHandle::OnUpdate() {
  if (!Selection::IsSelected(this)) return;
  const float zoom =
      GetValue(*Game::Make<InputAxes::IInputAxisProvider>(), InputAdapt::InputAxisType::Zoom);
  if (zoom != 0) SetScale(std::clamp(zoom, -2.0F, 2.0F) * scaleFactor);
}

void BodyScaleHandle::Paint(Color color) const { _mesh->GetMaterial()->SetColor(color); }

void BodyScaleHandleGroup::Describe(TypeBuilder<BodyScaleHandleGroup>& type) {
  type.Base<Component>().Field("items", &BodyScaleHandleGroup::items);
}

void BodyScaleHandleGroup::Init(const Ref<BodyController>& body) {
  _body = body;
  if (items.empty()) items = GetSceneObject().GetComponentsInChildren<BodyScaleHandle>();
  for (const Ref<BodyScaleHandle>& handle : items) {
    handle->Init(body);
    handle->onValueChanged.Add({this, [this](BodyScaleHandle&) { OnValueChanged(); }});
    handle->onClick.Add({this, [this](BodyScaleHandle& clicked) { _lastSelected = clicked; }});
  }
}

void BodyScaleHandleGroup::SetActive(bool active) {
  for (const Ref<BodyScaleHandle>& handle : items) handle->GetSceneObject().SetActive(active);
  // Without an earlier click the first handle is taken, so `items` must not be empty when the
  // handles are first shown.
  if (active) Selection::Select(_lastSelected ? _lastSelected : items.at(0));
}

void BodyScaleHandleGroup::OnValueChanged() {
  // One bake serves all the handles, instead of one for each.
  const MeshData body = _body->meshRenderer->BakeMesh();
  for (const Ref<BodyScaleHandle>& handle : items) handle->UpdateBlendShapeValue(body);
}

}  // namespace Ovanta::Body
