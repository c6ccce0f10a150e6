#include "game/body/placement/dynamic_body_contactor.h"

#include <ranges>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/channel_binding.h"
#include "engine/animation/layer_player.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/body/attach/attach_entry.h"
#include "game/body/body_controller.h"
#include "game/body/skin/model_util.h"
#include "game/core/game.h"
#include "game/core/global_events.h"
#include "game/core/names.h"
#include "toolkit/assets/asset.h"
#include "toolkit/ui/input_axes/input_axis_provider.h"

namespace Ovanta::Body {
namespace {

// These distances, and each part's reach, are the body's as drawn at its own size.

/// How far outside the body the rays of the fuse detectors start.
constexpr float kSnapRayLength = 20;
/// The pointer moves just in front of the body's middle.
constexpr Vector3 kPointerLift{0, 0, -0.01F};

void Snap(const Ray& ray, Vector3 normal, RaycastHit& hit) {
  hit = ModelUtil::RayCastBody(ray).value_or(hit);
  hit.normal = normal;
}

bool IsOnEnd(Vector3 outward, Vector3 point, const Transform& body, float fuseAngle,
             RaycastHit& hit) {
  const Vector3 centre = body.Position();
  if (Angle(point - centre, outward) > fuseAngle) return false;
  Snap({centre + outward * kSnapRayLength * ModelUtil::DrawnScale(body), -outward}, outward, hit);
  return true;
}

/// The states that a layer passes through of itself, while the part lies on the body: the first,
/// and those that its states lead on to. Those that any state jumps to are what the part does on an
/// event, such as its action and the bounce with which it arrives, and last only a moment.
std::vector<const AnimatorState*> StillStates(const AnimatorLayer& layer) {
  std::vector<const AnimatorState*> still;
  if (layer.states.empty()) return still;
  still.push_back(&layer.states.front());
  for (std::size_t next = 0; next < still.size(); ++next) {
    for (const AnimatorTransition& transition : still[next]->transitions) {
      const AnimatorState* to = &layer.states.at(static_cast<std::size_t>(transition.target));
      if (std::ranges::find(still, to) == still.end()) still.push_back(to);
    }
  }
  return still;
}

/// Times sampled over a cycle of each still state of the first layer, and of the other layers'
/// still states against each of them: enough that a swing peaks within a hundredth of its reach of
/// a sample.
constexpr int kSamples = 24;
constexpr int kSamplesBeside = 12;

/// Whether a vertex belongs to what the part blows off, such as a spout's bubbles, which drift away
/// and are no longer the part.
bool IsBlownOff(const SkinnedMeshRenderer& skin, const MeshData& mesh, std::size_t vertex) {
  if (mesh.boneWeights.empty()) return false;
  return std::ranges::any_of(mesh.boneWeights[vertex], [&](const BoneWeight& bound) {
    const auto& bone = skin.Bones().at(static_cast<std::size_t>(bound.boneIndex));
    return bound.weight > 0 && bone->GetSceneObject().Name().starts_with("Bubble");
  });
}

/// Adds the vertices of the part as it is posed now, in its own space.
void AddPosed(const SceneObject& part, std::vector<Vector3>& shape) {
  const Matrix4 toPart = part.GetTransform().WorldToLocal();
  for (const auto& shown : part.GetComponentsInChildren<Renderer>(true)) {
    if (const auto skin = shown.As<SkinnedMeshRenderer>()) {
      if (!skin->SharedMesh()) continue;
      const MeshData& mesh = skin->SharedMesh()->Data();
      const Matrix4 toPartFromMesh = toPart * skin->GetTransform().LocalToWorld();
      const std::vector<Vector3> baked = skin->BakeMesh().vertices;
      for (std::size_t i = 0; i < baked.size(); ++i) {
        if (!IsBlownOff(*skin, mesh, i)) shape.push_back(MultiplyPoint(toPartFromMesh, baked[i]));
      }
    } else if (const auto rigid = shown.As<MeshRenderer>(); rigid && rigid->mesh) {
      const Matrix4 toPartFromMesh = toPart * rigid->GetTransform().LocalToWorld();
      for (const Vector3& vertex : rigid->mesh->Data().vertices) {
        shape.push_back(MultiplyPoint(toPartFromMesh, vertex));
      }
    }
  }
}

/// The corners of the outline of the points as seen along the view, each with its own depth. A part
/// is only ever turned about the view, so how far it reaches to either side is how far these do.
std::vector<Vector3> Outline(std::vector<Vector3> points) {
  std::ranges::sort(points,
                    [](Vector3 a, Vector3 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (points.size() < 3) return points;
  const auto turn = [](Vector3 o, Vector3 a, Vector3 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  std::vector<Vector3> outline(points.size() * 2);
  std::size_t count = 0;
  for (const Vector3& point : points) {
    while (count >= 2 && turn(outline[count - 2], outline[count - 1], point) <= 0) --count;
    outline[count++] = point;
  }
  const std::size_t lower = count + 1;
  for (auto it = std::next(points.rbegin()); it != points.rend(); ++it) {
    while (count >= lower && turn(outline[count - 2], outline[count - 1], *it) <= 0) --count;
    outline[count++] = *it;
  }
  outline.resize(count - 1);
  return outline;
}

/// The space that a part of that kind sweeps through in the editor, in its own space: its base and
/// all, where the box that the player picks it by leaves the base out, and as far as each of its
/// clips takes it. It scales with the part, so one measure serves each kind.
std::vector<Vector3> MeasureSweptShape(std::string_view attachType) {
  const auto sculpted =
      AssetManagement::Asset::Load<SceneObject>(Prefix::AttachTemplate(attachType));
  std::vector<Vector3> shape;
  if (!sculpted) return shape;
  AddPosed(*sculpted, shape);
  const auto animator = sculpted->GetComponent<Animator>();
  const AnimatorController* controller = animator ? animator->Controller() : nullptr;
  if (controller == nullptr || controller->Layers().empty()) return Outline(std::move(shape));

  std::vector<ChannelBinding> bindings;
  std::vector<Vector4> rest;
  for (const AnimationChannel& channel : controller->Channels()) {
    ChannelBinding& binding = bindings.emplace_back();
    Log::Guarded([&] { binding = ChannelBinding(channel, *sculpted); });
    rest.push_back(binding.Rest());
  }
  std::vector<double> values;
  for (const AnimatorParameter& parameter : controller->Parameters()) {
    values.push_back(parameter.defaultBool ? 1 : parameter.defaultFloat);
  }
  // A player of each layer in each of its still states, past its fade so that it shows that state
  // alone. The first layer carries the whole part, and the others move pieces of it.
  std::vector<const AnimationEvent*> events;
  const auto playersOf = [&](const AnimatorLayer& layer) {
    std::vector<LayerPlayer> players;
    for (const AnimatorState* state : StillStates(layer)) {
      if (state->clips.empty()) continue;
      LayerPlayer& player = players.emplace_back(layer, rest.size());
      player.Play(state->fullPathHash, 0);
      player.Advance(state->fade + 1, values, events);
    }
    return players;
  };
  std::vector<LayerPlayer> leading = playersOf(controller->Layers().front());
  std::vector<std::vector<LayerPlayer>> beside;
  for (const AnimatorLayer& layer : controller->Layers() | std::views::drop(1)) {
    if (auto players = playersOf(layer); !players.empty()) beside.push_back(std::move(players));
  }
  std::size_t besideStates = 1;
  for (const auto& players : beside) besideStates = std::max(besideStates, players.size());
  const auto playAt = [](LayerPlayer& player, int sample, int samples) {
    player.Play(player.State().fullPathHash, static_cast<double>(sample) / samples);
  };
  // Each other layer takes each of its still states, and each time of it, against each time of
  // each of the first layer's.
  std::vector<Vector4> pose;
  for (LayerPlayer& lead : leading) {
    for (int at = 0; at < kSamples; ++at) {
      for (std::size_t variant = 0; variant < besideStates; ++variant) {
        for (int besideAt = 0; besideAt < (beside.empty() ? 1 : kSamplesBeside); ++besideAt) {
          pose = rest;
          playAt(lead, at, kSamples);
          lead.Apply(pose, rest);
          for (auto& players : beside) {
            LayerPlayer& other = players[variant % players.size()];
            playAt(other, besideAt, kSamplesBeside);
            other.Apply(pose, rest);
          }
          for (std::size_t i = 0; i < bindings.size(); ++i) bindings[i].Write(pose[i]);
          AddPosed(*sculpted, shape);
        }
      }
    }
  }
  // The template is shared: it is left at rest.
  for (std::size_t i = 0; i < bindings.size(); ++i) bindings[i].Write(rest[i]);
  return Outline(std::move(shape));
}

/// Measured once for each kind.
const std::vector<Vector3>& SweptShape(const std::string& attachType) {
  static std::map<std::string, std::vector<Vector3>, std::less<>> measured;
  const auto found = measured.find(attachType);
  if (found != measured.end()) return found->second;
  return measured.emplace(attachType, MeasureSweptShape(attachType)).first->second;
}

}  // namespace

PointDetector PointDetectorFor(AttachDirection direction) {
  if (direction == AttachDirection::Side) return &ModelUtil::FindAttachPointAside;
  if (direction == AttachDirection::Top) return &ModelUtil::FindAttachPointTop;
  throw std::out_of_range("attachDirection");
}

DynamicBodyContactor::DynamicBodyContactor(Ref<BodyController> body, Callbacks callbacks)
    : _body(std::move(body)), _callbacks(std::move(callbacks)) {}

bool DynamicBodyContactor::IsOnHead(Vector3 point, const Transform& body, float fuseAngle,
                                    RaycastHit& hit) {
  return IsOnEnd(body.Up(), point, body, fuseAngle, hit);
}

bool DynamicBodyContactor::IsOnTail(Vector3 point, const Transform& body, float fuseAngle,
                                    RaycastHit& hit) {
  return IsOnEnd(-body.Up(), point, body, fuseAngle, hit);
}

bool DynamicBodyContactor::IsOnMidLine(Vector3 point, const Transform& body, float fuseAngle,
                                       RaycastHit& hit) {
  const Vector3 offset = point - body.Position();
  const Vector3 onMidLine = ProjectOnPlane(offset, body.Right());
  if (Angle(offset, onMidLine) > fuseAngle) return false;
  Snap({body.Position() + onMidLine - kForward * kSnapRayLength * ModelUtil::DrawnScale(body),
        kForward},
       -body.Forward(), hit);
  return true;
}

void DynamicBodyContactor::Contact(const Ref<AttachEntry>& entry) {
  _entry = entry;
  _transform = entry->GetTransform();
  _defaultNormal = _transform->Up();
  _pointDetector = PointDetectorFor(entry->attachDirection);
  _shape = &SweptShape(entry->attachType);
  _drags = entry->OnMouseDrag.Subscribe({this, [this](Vector3) { StartDragging(); }});
  _bakes = EventSystem::Subscribe<>(*Game::Events(),
                                    Events::GlobalEvents::Keys::BiologyEditorBodyMeshChanged,
                                    {this, &DynamicBodyContactor::OnAnyBodyBaked});
}

void DynamicBodyContactor::OnAnyBodyBaked() {
  if (_entry) Serialize();
}

void DynamicBodyContactor::Decontact() {
  _drags = {};
  _bakes = {};
  _entry = nullptr;
  _transform = nullptr;
  _body = nullptr;
}

void DynamicBodyContactor::OnAttachEvent(const IAttachEventArg& arg) {
  if (arg.Type() == AttachEventType::BodyMeshChanged && !_vertex.IsDefault()) Serialize();
}

void DynamicBodyContactor::RestOn(VirtualVertex vertex, bool isFuse) {
  _vertex = std::move(vertex);
  _isAttached = true;
  _isFuse = isFuse;
  _shapeKeptClear = _body->BlendShapeWeights();
  RestingPose().SetTo(*_transform);
}

const VirtualVertex& DynamicBodyContactor::Serialize() {
  // The shape may have changed since the part was last posed.
  if (IsResting()) RestingPose().SetTo(*_transform);
  _vertex = VirtualVertex::Create(_vertex.vertexIndexRef, *_body->meshRenderer, *_transform);
  return _vertex;
}

TransformInfo DynamicBodyContactor::GetHitPointTransformInfo(const RaycastHit& hit) const {
  return {hit.point, Normalized(ProjectOnPlane(hit.normal, _body->GetTransform().Forward())),
          _transform->LocalScale()};
}

TransformInfo DynamicBodyContactor::UpdateTransform() {
  if (Selection::IsSelected(_entry)) ApplyZoom();
  if (_isMouseDragging) return Input::Instance().MouseWentUp() ? Release() : FollowPointer();
  if (!IsResting()) return TransformInfo::CopyFrom(*_transform);

  TransformInfo pose = RestingPose();
  if (std::vector<float> shape = _body->BlendShapeWeights(); shape != _shapeKeptClear) {
    _shapeKeptClear = std::move(shape);
    pose.SetTo(*_transform);
    KeepClearOfItsCopy();
    pose = RestingPose();
  }
  std::exchange(_callbacks.onActive, nullptr)();
  return pose;
}

void DynamicBodyContactor::KeepClearOfItsCopy() {
  // Narrowing the body brings a resting pair together. It shrinks until it clears, as the wheel
  // stops it, and where even its smallest would meet its copy it moves out or joins up, as a drop
  // there would.
  if (_isFuse || !ReachesItsCopy()) return;
  const float was = _transform->LocalScale().x;
  _transform->SetLocalScale(Vector3(_entry->minScale));
  if (!ReachesItsCopy()) {
    ScaleToClear(_entry->minScale, was);
    return;
  }
  _transform->SetLocalScale(Vector3(was));
  const Transform& body = _body->GetTransform();
  const Vector3 position = _transform->Position();
  std::optional<RaycastHit> hit = _pointDetector(position, body);
  if (!hit) return;
  if (!MoveOut(position, *hit)) Join(position, *hit);
  _vertex = VirtualVertex::CreateByRayHit(*hit, *_body->meshRenderer, *_transform);
  _callbacks.onAttach(&_vertex);
}

void DynamicBodyContactor::ApplyZoom() const {
  const float zoom = InputAxes::GetValue(*Game::Make<InputAxes::IInputAxisProvider>(), "Zoom");
  if (Approximately(zoom, 0)) return;
  const float was = _transform->LocalScale().x;
  const float wanted = glm::clamp(zoom + was, _entry->minScale, _entry->maxScale);
  _transform->SetLocalScale(Vector3(wanted));
  // A resting pair grows only until it would meet its copy. A dragged one joins it instead.
  if (wanted <= was || !IsResting() || _isFuse || !ReachesItsCopy()) return;
  ScaleToClear(was, wanted);
}

void DynamicBodyContactor::ScaleToClear(float clear, float reaching) const {
  constexpr int kHalvings = 12;
  for (int step = 0; step < kHalvings; ++step) {
    const float middle = (clear + reaching) / 2;
    _transform->SetLocalScale(Vector3(middle));
    (ReachesItsCopy() ? reaching : clear) = middle;
  }
  _transform->SetLocalScale(Vector3(clear));
}

TransformInfo DynamicBodyContactor::Release() {
  _isMouseDragging = false;
  _shapeKeptClear = _body->BlendShapeWeights();
  const TransformInfo pose = TransformInfo::CopyFrom(*_transform);
  if (!_isAttached) _callbacks.onDetach();
  return pose;
}

TransformInfo DynamicBodyContactor::FollowPointer() {
  const float drawn = ModelUtil::DrawnScale(_body->GetTransform());
  const Vector3 pointer = ModelUtil::ScreenToWorldPoint(
      *Camera::Main(), _body->Position() + kPointerLift * drawn, Input::Instance().MousePosition());
  const std::optional<RaycastHit> hit = _pointDetector(pointer, _body->GetTransform());
  _isAttached = hit && glm::distance(hit->point, pointer) < _entry->maxAdsorbDistance * drawn;
  if (!_isAttached) {
    _vertex = {};
    _callbacks.onAttach(nullptr);
    return {pointer, _defaultNormal, _transform->LocalScale()};
  }
  SnapTo(pointer, *hit);
  _callbacks.onAttach(&_vertex);
  return TransformInfo::CopyFrom(*_transform);
}

void DynamicBodyContactor::SnapTo(Vector3 pointer, RaycastHit hit) {
  const Transform& body = _body->GetTransform();
  if (ModelUtil::GetSideDirectional(body.Forward(), pointer - body.Position()) > 0) {
    // Mirrored across the midline rather than turned about the spine, which would take a point
    // beside the spine behind the body, and the part to where its base is hidden.
    pointer = ModelUtil::MirrorPointOnPlane(pointer, body.Position(), body.Right());
    hit = _pointDetector(pointer, body).value_or(hit);
  }
  const float fuseAngle = _entry->mirrorFuseDistance;
  _isFuse =
      _entry->attachDirection == AttachDirection::Top
          ? IsOnMidLine(pointer, body, fuseAngle, hit)
          : IsOnHead(pointer, body, fuseAngle, hit) || IsOnTail(pointer, body, fuseAngle, hit);
  PlaceAt(hit);
  if (!_isFuse && ReachesItsCopy() && !MoveOut(pointer, hit)) Join(pointer, hit);
  _vertex = VirtualVertex::CreateByRayHit(hit, *_body->meshRenderer, *_transform);
}

bool DynamicBodyContactor::MoveOut(Vector3 pointer, RaycastHit& hit) const {
  // Beside the middle of the spine, where the detector aims across it, the pair parts sideways:
  // the nearer end is far, and which end that is would change with a pixel.
  const Transform& body = _body->GetTransform();
  if (_entry->attachDirection != AttachDirection::Side ||
      !ModelUtil::AimsAcrossTheSpine(pointer, body)) {
    return false;
  }
  const Vector3 outward = -body.Right() * _entry->maxAdsorbDistance * ModelUtil::DrawnScale(body);
  const auto clearAt = [&](float share) {
    const std::optional<RaycastHit> moved = _pointDetector(pointer + outward * share, body);
    if (moved) PlaceAt(*moved);
    return moved && !ReachesItsCopy() ? moved : std::nullopt;
  };
  std::optional<RaycastHit> clear = clearAt(1);
  if (!clear) {
    PlaceAt(hit);
    return false;
  }
  float clearShare = 1;
  float reachingShare = 0;
  constexpr int kHalvings = 10;
  for (int step = 0; step < kHalvings; ++step) {
    const float middle = (clearShare + reachingShare) / 2;
    if (const auto moved = clearAt(middle)) {
      clear = moved;
      clearShare = middle;
    } else {
      reachingShare = middle;
    }
  }
  hit = *clear;
  PlaceAt(hit);
  return true;
}

void DynamicBodyContactor::Join(Vector3 pointer, RaycastHit& hit) {
  // A pair that would run into itself is one part, on the midline or the nearer end.
  constexpr float kAnyAngle = 180;
  const Transform& body = _body->GetTransform();
  const bool isNearerTheHead = glm::dot(hit.point - body.Position(), body.Up()) >= 0;
  _isFuse = _entry->attachDirection == AttachDirection::Top
                ? IsOnMidLine(pointer, body, kAnyAngle, hit)
            : isNearerTheHead ? IsOnHead(pointer, body, kAnyAngle, hit)
                              : IsOnTail(pointer, body, kAnyAngle, hit);
  PlaceAt(hit);
}

void DynamicBodyContactor::PlaceAt(const RaycastHit& hit) const {
  const bool onTop = _entry->attachDirection == AttachDirection::Top;
  _transform->SetPosition(hit.point);
  _transform->SetRotation(onTop ? _body->GetTransform().Rotation()
                                : LookRotation(kForward, hit.normal));
}

bool DynamicBodyContactor::ReachesItsCopy() const {
  // The copy is the part's mirror image across the midline, so the two meet exactly when the part
  // reaches over that plane.
  const Transform& body = _body->GetTransform();
  const float midline = glm::dot(body.Position(), body.Right());
  if (_shape == nullptr) return false;
  // The plane is brought into the part's space rather than each point out of it.
  const Matrix4& toWorld = _transform->LocalToWorld();
  const Vector3 across = glm::transpose(glm::mat3(toWorld)) * body.Right();
  const float fromPart = midline - glm::dot(Vector3(toWorld[3]), body.Right());
  return std::ranges::any_of(*_shape,
                             [&](Vector3 vertex) { return glm::dot(vertex, across) > fromPart; });
}

TransformInfo DynamicBodyContactor::RestingPose() const {
  const TransformInfo pose = _vertex.CalculateTransform();
  return {pose.position + _body->GetBlendShapeVertexOffset(_vertex), pose.normal,
          _transform->LocalScale()};
}

}  // namespace Ovanta::Body
