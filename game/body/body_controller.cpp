/*
 * Keeps a creature's skin, colours, size and parts together. Initialize must run first, as the
 * other methods use the material, collider and animator it finds. RebuildBody turns a description
 * into a body, CreateBodyMetaData reads one back, and SetDefault strips the body for another use.
 * A new shape takes two steps: SetBlendShapeWeights moves the skin, and BakeMesh renews the
 * collision mesh and tells the listeners. Colours and triggers are handed on to the parts in
 * attaches.
 */
#include "game/body/body_controller.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/mesh_collider.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/body/attach/attach_controller.h"
#include "game/body/attach/attach_validation.h"
#include "game/body/body_event_handler.h"
#include "game/body/metadata/shape_spreading.h"
#include "game/body/skin/virtual_vertex.h"
#include "game/core/config/client_config.h"
#include "game/core/config/look_data_sets.h"
#include "game/core/game.h"
#include "game/core/global_events.h"
#include "toolkit/assets/asset.h"

namespace Ovanta::Body {
namespace {

namespace Assets = AssetManagement::Asset;

/// Out of sight and out of the way of other bodies.
constexpr Vector3 kWorkbench{0, 0, -1000};

}  // namespace

void BodyController::Describe(TypeBuilder<BodyController>& type) {
  type.Base<Component>()
      .Field("meshRenderer", &BodyController::meshRenderer)
      .Field("boneRoot", &BodyController::boneRoot)
      .Field("baseScale", &BodyController::baseScale);
}

Ref<BodyController> BodyController::CreateGameRuntimeBody(GamePlay::GameMode mode) {
  const auto body = Assets::Instantiate<BodyController>("Body/Prefabs/GamePlayBody");
  body->Initialize(mode, BodyType::GamePlayRuntime);
  return body;
}

void BodyController::Initialize(GamePlay::GameMode mode, BodyType type) {
  const SceneObject& object = GetSceneObject();
  _sizeGear = 0;
  _gameMode = mode;
  _colorableMaterial = GetComponent<Body::ColorableMaterial>();
  _collider = meshRenderer->GetComponent<MeshCollider>();
  _animator = std::make_unique<Util::DefaultAnimatorWrapper>(
      object.GetComponentInChildren<Engine::Animator>());

  _colorableMaterial->SetMaterial({meshRenderer->GetMaterial()});
  _colorableMaterial->SetColor(Assets::Load<Config::ColorDataSet>()->defaultColor);
  _colorableMaterial->SetPattern(Assets::Load<Config::PatternDataSet>()->defaultPattern);
  // Gives the collider its first mesh, so MeshCache has something to return from here on. It needs
  // the collider found above.
  BakeMesh();
  if (type == BodyType::BiologyEditor) _animator->SetBool("inEditor", true);
  object.GetComponentInChildren<BodyEventHandler>()->onEvent.Add(
      {this, &BodyController::TriggerAttaches});
  SetScale(Vector3(baseScale));
}

// The described parts are added to those already on the body, and shapes without a weight in the
// data keep the one they have. A body that is used again therefore needs SetDefault first.
void BodyController::RebuildBody(const Metadata::BodyMetadata& data, BodyType type) {
  const bool forPlay = type == BodyType::GamePlayRuntime;
  // Checked before anything is built, so that a body of no known kind is left as it was.
  if (!forPlay && type != BodyType::BiologyEditor && !data.attacheMetas.empty()) {
    throw std::out_of_range(fmt::format("type: {} is no kind of body", static_cast<int>(type)));
  }
  if (forPlay) {
    // Mirror copies are bound by symmetry, so a body that has been swimming straightens first.
    const auto animator = GetSceneObject().GetComponentInChildren<Engine::Animator>();
    animator->SetEnabled(false);
    animator->SetEnabled(true);
  }
  // Kept so that the body can return from the workbench once its parts are on.
  const Vector3 place = GetTransform().LocalPosition();
  SetPosition(kWorkbench);

  SetColor(*this, data.colorId);
  SetPattern(*this, data.patternId);
  _sizeGear = data.sizeGear;
  SetBlendShapeWeights(data.blendShapeWeights);
  // The new shape is baked before the parts are built, so that they meet the skin they were
  // described for.
  BakeMesh();
  for (const Metadata::AttachMetadata& metadata : data.attacheMetas) RebuildAttach(metadata, type);

  Freeze(false);
  GetTransform().SetLocalPosition(place);
  // Comes after the parts, which are children of the body's transform and grow with it. A body in
  // the editor only stores its size gear and writes it back unchanged.
  if (forPlay) SetScale(Vector3(PlayScale()));
}

void BodyController::RebuildAttach(const Metadata::AttachMetadata& metadata, BodyType type) {
  // A part with a fault is logged and skipped, and the others are still built.
  if (const auto fault = FindFault(metadata, *this)) {
    return Log::Error("The part {} is left out: {}", metadata.hash, *fault);
  }
  const DeserializeAttachBuildContext context(this, metadata, static_cast<AttachType>(type),
                                              _gameMode);
  // Create has picked a free id, which the stored one now replaces, so the part keeps the number
  // it had when it was saved.
  AttachController::Create(context)->SetId(metadata.hash);
}

float BodyController::PlayScale() const {
  const int increment = (*Game::Config())[_gameMode]->gameConfig->size.sizeGearIncrement;
  // The gear adds to the area, so lengths grow with its square root. With an increment of 25 and
  // gear 5 the area is 2.25 and the body 1.5 times its base scale. With gear -4 the area would be
  // 0, and the base scale is used as it is.
  const float area = 1 + static_cast<float>(increment) / 100 * static_cast<float>(_sizeGear);
  return area > 0 ? baseScale * std::sqrt(area) : baseScale;
}

std::shared_ptr<Metadata::BodyMetadata> BodyController::CreateBodyMetaData() const {
  auto data = std::make_shared<Metadata::BodyMetadata>();
  data->colorId = _colorableMaterial->Color().colorId;
  data->patternId = _colorableMaterial->Pattern().id;
  data->sizeGear = _sizeGear;
  data->blendShapeWeights = BlendShapeWeights();
  for (const auto& attach : attaches) {
    // Parts that return nothing are left out. A mirror copy needs no entry of its own, since its
    // original's description says whether there is one.
    if (auto metadata = attach->Serialize()) data->attacheMetas.push_back(std::move(*metadata));
  }
  return data;
}

// Disposing of a part also takes its mirror copy off the list, so the loop looks at the end afresh
// each time and holds no iterator.
void BodyController::SetDefault() {
  while (!attaches.empty()) attaches.back()->Dispose();
  // One zero for each shape, because shapes without a weight would keep their old one.
  SetBlendShapeWeights(std::vector<float>(meshRenderer->BlendShapeCount()));
  SetColor(*this, Assets::Load<Config::ColorDataSet>()->defaultColor);
  SetPattern(*this, Assets::Load<Config::PatternDataSet>()->defaultPattern);
  SetRotation({});
}

void BodyController::Recovery() {
  if (IsDestroyed()) return;
  // The parts are children of this object, so they must go back to their pool before it is
  // destroyed, or they would be destroyed with it.
  SetDefault();
  // Or it would be drawn once more, stripped bare.
  GetSceneObject().SetActive(false);
  Destroy(GetSceneObject());
}

std::vector<float> BodyController::BlendShapeWeights() const { return WeightsOf(*meshRenderer); }

// Sets the shapes from the first on and leaves the rest alone. With 3 shapes and 5 weights the
// last two are dropped, and a weight that is not finite leaves its shape as it was. The collision
// mesh does not follow until BakeMesh is called.
void BodyController::SetBlendShapeWeights(std::span<const float> weights) {
  const int shapes = meshRenderer->BlendShapeCount();
  if (std::ssize(weights) > shapes) {
    Log::Error("A body has {} shapes, not {}", shapes, weights.size());
    weights = weights.first(shapes);
  }
  for (int shape = 0; shape < std::ssize(weights); ++shape) {
    if (std::isfinite(weights[shape])) {
      meshRenderer->SetBlendShapeWeight(shape, weights[shape]);
    } else {
      Log::Error("The weight of the body's shape {} is not finite", shape);
    }
  }
}

void BodyController::BakeMesh() {
  // Replaced before either event goes out, so that listeners who ask for the mesh get the new one.
  // It is a new object each time: whoever still holds an earlier MeshCache keeps the old shape.
  _collider->mesh = std::make_shared<Mesh>(meshRenderer->BakeMesh());
  EventSystem::Invoke(*Game::Events(), Events::GlobalEvents::Keys::BiologyEditorBodyMeshChanged);
  onMeshChanged();
}

std::shared_ptr<Mesh> BodyController::MeshCache() const { return _collider->mesh; }

// Tells how far the blend shapes have moved a vertex since the given weights were taken. If a
// shape went from a quarter of kFullWeight to three quarters, half of its delta for that vertex is
// added. An index beyond the deltas makes at() throw.
Vector3 BodyController::GetBlendShapeVertexOffset(int vertexIndex,
                                                  std::span<const float> baseWeight) const {
  const std::vector<BlendShape>& shapes = meshRenderer->SharedMesh()->Data().blendShapes;
  Vector3 offset;
  for (int shape = 0; shape < std::ssize(shapes); ++shape) {
    // Weights whose number does not match the shapes cannot be paired with them, so the change is
    // then counted from 0.
    const float base = baseWeight.size() == shapes.size() ? baseWeight[shape] : 0;
    const float change = (meshRenderer->GetBlendShapeWeight(shape) - base) / Metadata::kFullWeight;
    offset += shapes[shape].deltaVertices.at(vertexIndex) * glm::clamp(change, -1.0F, 1.0F);
  }
  // The offset is a direction, so it is turned and scaled into the world but not shifted by the
  // body's position.
  return meshRenderer->GetTransform().TransformVector(offset);
}

Vector3 BodyController::GetBlendShapeVertexOffset(const VirtualVertex& virtualVertex) const {
  return GetBlendShapeVertexOffset(virtualVertex.vertexIndexRef, virtualVertex.blendShapeOffsets);
}

Util::IAnimator& BodyController::Animator() const {
  if (!_animator) throw std::logic_error(ToString() + " is not initialised");
  return *_animator;
}

void BodyController::Freeze(bool enable) {
  onFreezeStateChanged(enable);
  Animator().SetBool("freeze", enable);
}

void BodyController::SetAnimatorTrigger(std::string_view eventKey, bool forwardAttaches) {
  Animator().SetTrigger(eventKey);
  if (forwardAttaches) TriggerAttaches(eventKey);
}

void BodyController::TriggerAttaches(std::string_view eventKey) const {
  // A part leaves this list before Dispose empties its entry, so the entry needs no test.
  for (const auto& attach : attaches) attach->Entry()->Animator().SetTrigger(eventKey);
}

void BodyController::RandomSightDir() {
  _sightDir = {Random::Range(-0.5F, 0.5F), Random::Range(-0.5F, 0.5F), 0};
}

void BodyController::OnSetColor() {
  // The colour is read from the material, so the material must have been changed before this is
  // called.
  const AttachEventSetColor event(_colorableMaterial->Color());
  for (const auto& attach : attaches) attach->SendEvent(event);
}

}  // namespace Ovanta::Body
