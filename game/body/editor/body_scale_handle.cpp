#include "game/body/editor/body_scale_handle.h"

#include "engine/physics/box_collider.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/body/body_controller.h"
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
  const float weight = _body->meshRenderer->GetBlendShapeWeight(blendShapeIndex);
  _mesh->SetBlendShapeWeight(0, weight);
  Vector3 size = boxCollider->Size();
  size.x = std::lerp(colliderScaleRange.x, colliderScaleRange.y, weight / Metadata::kFullWeight);
  boxCollider->SetSize(size);
}

void BodyScaleHandle::SetScale(float delta) {
  std::vector<float> weights = _body->BlendShapeWeights();
  Metadata::SpreadChange(weights, static_cast<int>(weights.size()), blendShapeIndex,
                         scaleFactor * delta, transferFactor);
  _body->SetBlendShapeWeights(weights);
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
  if (items.empty()) items = GetSceneObject().GetComponentsInChildren<BodyScaleHandle>();
  for (const Ref<BodyScaleHandle>& handle : items) {
    handle->Init(body);
    handle->onValueChanged.Add({this, [this](BodyScaleHandle&) { OnValueChanged(); }});
    handle->onClick.Add({this, [this](BodyScaleHandle& clicked) { _lastSelected = clicked; }});
  }
}

void BodyScaleHandleGroup::SetActive(bool active) {
  for (const Ref<BodyScaleHandle>& handle : items) handle->GetSceneObject().SetActive(active);
  if (active) Selection::Select(_lastSelected ? _lastSelected : items.at(0));
}

void BodyScaleHandleGroup::OnValueChanged() {
  for (const Ref<BodyScaleHandle>& handle : items) handle->UpdateBlendShapeValue();
}

}  // namespace Ovanta::Body
