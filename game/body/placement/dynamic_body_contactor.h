/// Places an editor part: in the player's hand, snapped to the skin, or resting on it.
#pragma once

#include <optional>

#include "engine/core/handler.h"
#include "game/body/attach/attach_events.h"
#include "game/body/attach/attach_kinds.h"
#include "game/body/placement/attach_contactor.h"
#include "game/body/placement/swept_shape.h"
#include "game/body/skin/virtual_vertex.h"

namespace Ovanta::Body {

class BodyController;

/// Finds the point of the skin that goes with a point of the world.
using PointDetector = std::optional<RaycastHit> (*)(Vector3 point, const Transform& body);
/// Throws `std::out_of_range` for a value that is no direction.
PointDetector PointDetectorFor(AttachDirection direction);

/// The part always lies on the body's left; its mirror copy shows the right.
class DynamicBodyContactor final : public Trackable,
                                   public IAttachContactor,
                                   public IAttachEventHandler {
 public:
  struct Callbacks {
    /// In every frame of a drag; with null while the part is off the body.
    Handler<const VirtualVertex*> onAttach;
    /// It was let go off the body.
    Handler<> onDetach;
    /// Once, in its first frame at rest.
    Handler<> onActive;
  };

  DynamicBodyContactor(Ref<BodyController> body, Callbacks callbacks);

  /// Each tells whether `point` lies within `fuseAngle` degrees of that place, and if so moves
  /// `hit` there. When its ray misses, `hit` stands.
  static bool IsOnHead(Vector3 point, const Transform& body, float fuseAngle, RaycastHit& hit);
  static bool IsOnTail(Vector3 point, const Transform& body, float fuseAngle, RaycastHit& hit);
  static bool IsOnMidLine(Vector3 point, const Transform& body, float fuseAngle, RaycastHit& hit);

  TransformInfo UpdateTransform() override;
  void Contact(const Ref<AttachEntry>& entry) override;
  void Decontact() override;
  void OnAttachEvent(const IAttachEventArg& arg) override;

  /// Brought in from the catalogue, it comes with its base under the pointer.
  void StartDragging();
  /// Puts the part there at once; a fused part has no copy shown.
  void RestOn(VirtualVertex vertex, bool isFuse);
  /// Binds the part anew where it is, with the body's present shape as the base.
  const VirtualVertex& Serialize();
  TransformInfo GetHitPointTransformInfo(const RaycastHit& hit) const;

  bool IsAttached() const { return _isAttached; }
  bool IsMouseDragging() const { return _isMouseDragging; }
  /// Whether it is in the hand, taken from the body rather than from the catalogue.
  bool IsTakenFromTheBody() const { return _isMouseDragging && _isTakenFromTheBody; }
  /// Whether it lies on the body's axis, where it needs no mirror copy.
  bool IsFuse() const { return _isFuse; }
  const VirtualVertex& Vertex() const { return _vertex; }

 private:
  /// Any body, not only its own: the part is bound anew, unbound or not.
  void OnAnyBodyBaked();
  /// `held` runs from the pointer to the part's base, in the world, as the press found it. Taken
  /// from the body, the part keeps it for the whole drag, so that it moves with the pointer rather
  /// than jumping to it.
  void TakeFromTheBody(Vector3 held);
  void ApplyZoom() const;
  /// Scales the part to about the largest size between the two at which it clears its copy.
  void ScaleToClear(float clear, float reaching) const;
  TransformInfo Release();
  TransformInfo FollowPointer();
  void SnapTo(Vector3 pointer, RaycastHit hit);
  /// Moves a pair that meets itself outward until it clears, where that is how it parts; tells
  /// whether it did, and `hit` is then where it went.
  bool MoveOut(Vector3 pointer, RaycastHit& hit) const;
  /// Makes the part one, fused where it lies nearest.
  void Join(Vector3 pointer, RaycastHit& hit);
  void KeepClearOfItsCopy();
  void PlaceAt(const RaycastHit& hit) const;
  enum class Reach {
    Resting,
    /// Also as it arrives, and with a pixel to spare, for a pair that lies base to base.
    Arriving
  };
  /// Whether the part, which lies on the body's left, reaches over the midline to its copy.
  bool ReachesItsCopy(Reach reach = Reach::Resting) const;
  bool IsResting() const { return _isAttached && !_isMouseDragging && !_vertex.IsDefault(); }
  TransformInfo RestingPose() const;

  Ref<BodyController> _body;
  Callbacks _callbacks;
  Ref<AttachEntry> _entry;
  Ref<Transform> _transform;
  PointDetector _pointDetector = nullptr;
  Vector3 _defaultNormal;
  ScopedDisposable _drags;
  ScopedDisposable _bakes;

  bool _isAttached = false;
  bool _isMouseDragging = false;
  bool _isTakenFromTheBody = false;
  /// From the pointer to the base while in the hand, at the body's drawn size of one.
  Vector3 _held{};
  bool _isFuse = false;
  VirtualVertex _vertex;
  /// The outline of the space it sweeps through, shared by its kind.
  const SweptShape* _shape = nullptr;
  /// The body's shape when the part was last seen clear of its copy at rest.
  std::vector<float> _shapeKeptClear;
};

}  // namespace Ovanta::Body
