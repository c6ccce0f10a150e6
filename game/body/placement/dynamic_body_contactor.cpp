#include "game/body/placement/dynamic_body_contactor.h"

#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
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

void DynamicBodyContactor::RestOn(VirtualVertex vertex) {
  _vertex = std::move(vertex);
  _isAttached = true;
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

  const TransformInfo pose = RestingPose();
  std::exchange(_callbacks.onActive, nullptr)();
  return pose;
}

void DynamicBodyContactor::ApplyZoom() const {
  const float zoom = InputAxes::GetValue(*Game::Make<InputAxes::IInputAxisProvider>(), "Zoom");
  if (Approximately(zoom, 0)) return;
  const float was = _transform->LocalScale().x;
  const float wanted = glm::clamp(zoom + was, _entry->minScale, _entry->maxScale);
  _transform->SetLocalScale(Vector3(wanted));
  // A resting pair grows only until it would meet its copy. A dragged one joins it instead.
  if (wanted <= was || !IsResting() || _isFuse || !ReachesItsCopy()) return;
  float clear = was;
  float reaching = wanted;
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
    pointer = ModelUtil::MirrorPointOnAxis(pointer, body.Position(), body.Up());
    hit = _pointDetector(pointer, body).value_or(hit);
  }
  const float fuseAngle = _entry->mirrorFuseDistance;
  const bool onTop = _entry->attachDirection == AttachDirection::Top;
  _isFuse =
      onTop ? IsOnMidLine(pointer, body, fuseAngle, hit)
            : IsOnHead(pointer, body, fuseAngle, hit) || IsOnTail(pointer, body, fuseAngle, hit);
  PlaceAt(hit);
  if (!_isFuse && ReachesItsCopy()) {
    // A pair that would run into itself is one part, on the midline or the nearer end.
    constexpr float kAnyAngle = 180;
    const bool isNearerTheHead = glm::dot(hit.point - body.Position(), body.Up()) >= 0;
    _isFuse = onTop             ? IsOnMidLine(pointer, body, kAnyAngle, hit)
              : isNearerTheHead ? IsOnHead(pointer, body, kAnyAngle, hit)
                                : IsOnTail(pointer, body, kAnyAngle, hit);
    PlaceAt(hit);
  }
  _vertex = VirtualVertex::CreateByRayHit(hit, *_body->meshRenderer, *_transform);
}

void DynamicBodyContactor::PlaceAt(const RaycastHit& hit) const {
  const bool onTop = _entry->attachDirection == AttachDirection::Top;
  _transform->SetPosition(hit.point);
  _transform->SetRotation(onTop ? _body->GetTransform().Rotation()
                                : LookRotation(kForward, hit.normal));
}

bool DynamicBodyContactor::ReachesItsCopy() const {
  // The copy is the part's mirror image across the midline, so the two meet exactly when the part
  // reaches over that plane. Its box is what the player picks it by, and about as large as it
  // looks.
  const auto box = _entry->GetComponent<BoxCollider>();
  if (!box) return false;
  const Transform& body = _body->GetTransform();
  for (const float x : {-0.5F, 0.5F}) {
    for (const float y : {-0.5F, 0.5F}) {
      for (const float z : {-0.5F, 0.5F}) {
        const Vector3 corner =
            _transform->TransformPoint(box->Center() + box->Size() * Vector3(x, y, z));
        if (glm::dot(corner - body.Position(), body.Right()) > 0) return true;
      }
    }
  }
  return false;
}

TransformInfo DynamicBodyContactor::RestingPose() const {
  const TransformInfo pose = _vertex.CalculateTransform();
  return {pose.position + _body->GetBlendShapeVertexOffset(_vertex), pose.normal,
          _transform->LocalScale()};
}

}  // namespace Ovanta::Body
