#include "game/body/placement/dynamic_body_contactor.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/body/attach/attach_entry.h"
#include "game/body/body_controller.h"
#include "game/body/skin/model_util.h"
#include "game/core/game.h"
#include "game/core/global_events.h"
#include "toolkit/ui/input_axes/input_axis_provider.h"

namespace Ovanta::Body {
namespace {

// These distances, and each part's reach, are the body's as drawn at its own size.

/// How far outside the body the rays of the fuse detectors start.
constexpr float kSnapRayLength = 20;
/// The pointer moves just in front of the body's middle.
constexpr Vector3 kPointerLift{0, 0, -0.01F};
/// How far a pair that parts sideways from the spine keeps from the midline, so that its base never
/// touches its copy's: about a pixel of the editor.
constexpr float kClearance = 0.02F;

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
  _shape = &MeasuredSweptShape(entry->attachType);
  _drags = entry->OnMouseDrag.Subscribe({this, &DynamicBodyContactor::TakeFromTheBody});
  _bakes = EventSystem::Subscribe<>(*Game::Events(),
                                    Events::GlobalEvents::Keys::BiologyEditorBodyMeshChanged,
                                    {this, &DynamicBodyContactor::OnAnyBodyBaked});
}

void DynamicBodyContactor::StartDragging() {
  _isMouseDragging = true;
  _isTakenFromTheBody = false;
  _held = {};
}

void DynamicBodyContactor::TakeFromTheBody(Vector3 held) {
  // Heard in every frame of the drag; the hold is the press's, at the size the body had then.
  if (std::exchange(_isMouseDragging, true)) return;
  _isTakenFromTheBody = true;
  _held = held / ModelUtil::DrawnScale(_body->GetTransform());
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
  _isTakenFromTheBody = false;
  _shapeKeptClear = _body->BlendShapeWeights();
  const TransformInfo pose = TransformInfo::CopyFrom(*_transform);
  if (!_isAttached) _callbacks.onDetach();
  return pose;
}

TransformInfo DynamicBodyContactor::FollowPointer() {
  const float drawn = ModelUtil::DrawnScale(_body->GetTransform());
  // The creature may shrink while the part is held, about the pointer, and the hold with it.
  const Vector3 pressed = ModelUtil::ScreenToWorldPoint(
      *Camera::Main(), _body->Position() + kPointerLift * drawn, Input::Instance().MousePosition());
  const Vector3 held = pressed + _held * drawn;
  // The part stays on while either its held base or the pointer itself is within reach of the
  // skin: where the body narrows the pointer can be on the skin while the base is past it. It
  // snaps by its base where that reaches, so it does not jump under the pointer.
  const auto reach = [&](Vector3 at) -> std::optional<RaycastHit> {
    std::optional<RaycastHit> hit = _pointDetector(at, _body->GetTransform());
    if (hit && glm::distance(hit->point, at) < _entry->maxAdsorbDistance * drawn) return hit;
    return std::nullopt;
  };
  Vector3 pointer = held;
  std::optional<RaycastHit> hit = reach(held);
  if (!hit && held != pressed) {
    hit = reach(pressed);
    pointer = pressed;
  }
  _isAttached = hit.has_value();
  if (!_isAttached) {
    _vertex = {};
    _callbacks.onAttach(nullptr);
    return {held, _defaultNormal, _transform->LocalScale()};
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
    return moved && !ReachesItsCopy(Reach::Arriving) ? moved : std::nullopt;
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

bool DynamicBodyContactor::ReachesItsCopy(Reach reach) const {
  // The copy is the part's mirror image across the midline, so the two meet exactly when the part
  // reaches over that plane.
  const Transform& body = _body->GetTransform();
  const float clearance = reach == Reach::Arriving ? kClearance * ModelUtil::DrawnScale(body) : 0;
  const float midline = glm::dot(body.Position(), body.Right()) - clearance;
  if (_shape == nullptr) return false;
  const std::vector<Vector3>& shape = reach == Reach::Arriving ? _shape->arriving : _shape->resting;
  // The plane is brought into the part's space rather than each point out of it.
  const Matrix4& toWorld = _transform->LocalToWorld();
  const Vector3 across = glm::transpose(glm::mat3(toWorld)) * body.Right();
  const float fromPart = midline - glm::dot(Vector3(toWorld[3]), body.Right());
  return std::ranges::any_of(shape,
                             [&](Vector3 vertex) { return glm::dot(vertex, across) > fromPart; });
}

TransformInfo DynamicBodyContactor::RestingPose() const {
  const TransformInfo pose = _vertex.CalculateTransform();
  return {pose.position + _body->GetBlendShapeVertexOffset(_vertex), pose.normal,
          _transform->LocalScale()};
}

}  // namespace Ovanta::Body
